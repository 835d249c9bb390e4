/*
 * Starts a fresh engine, gets through the name, title, mode and between-level windows with
 * synthetic key events and control clicks, and then plays the first level. While the level runs, a
 * polling predicate records each change of tutorial step and each hint window that comes to the
 * top. All helpers act on the fixture's shared engine_. Session() may only be read after NewGame
 * has reached the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine_fixture.h"
#include "game/game.h"

namespace gw {
namespace {

// A first player starts a new game through the windows and the autoplay player plays the
// first level, doing what the lesson's labels point at and pressing OK in its windows.
class TutorialRun : public EngineTest {
protected:
    std::string Top() const { return engine_.Report().TopWindow; }
    // Checks done before each Pass(50), for at most `passes` passes. It returns done() once more
    // at the end, so a condition first met by the last pass still counts as success.
    bool PassUntil(const std::function<bool()>& done, int passes = 2000) {
        for (int i = 0; i < passes && !done(); ++i) {
            Pass(50);
        }
        return done();
    }
    void Type(const std::string& text) {
        // One event is reused, and only its character changes, so each character of the text
        // arrives as its own KeyPress.
        platform::Event e;
        e.type = platform::EventType::KeyPress;
        for (const char c : text) {
            e.character = c;
            engine_.HandleEvent(e);
        }
    }
    void PressEnter() {
        platform::Event e;
        // Key code 13 is sent as a KeyDown followed by a KeyUp, which together make one full
        // press.
        e.key = 13;
        for (const auto type : {platform::EventType::KeyDown, platform::EventType::KeyUp}) {
            e.type = type;
            engine_.HandleEvent(e);
        }
    }
    void Click(const std::string& window, const std::string& control) {
        // Waits until the named window is on top before clicking, so the click cannot go to a
        // window that is still opening. On a timeout, the message names whichever window is on top
        // instead.
        ASSERT_TRUE(PassUntil([&] { return Top() == window; })) << "no " << window << " but " << Top();
        ASSERT_TRUE(engine_.ClickControl(control)) << control;
    }
    void NewGame() {
        // The order matters. Each Click waits for the window that the step before it opens.
        Start();
        ASSERT_TRUE(PassUntil([&] { return Top() == "WYourName"; }));
        Type("Anna");
        PressEnter();
        Click("WTitle", "WTitle_BStartGame");
        Click("WGameMode", "WGameMode_BNormal");
        Click("WBetweenLevel", "WBetweenLevel_BPlayGame");
    }
    const GameSession& Session() const { return engine_.TheGame()->Session(); }
};

TEST_F(TutorialRun, FollowingTheHintsPassesEveryStepOfTheFirstLevel) {
    NewGame();
    ASSERT_TRUE(PassUntil([&] { return Session().gameState == GameState::Playing; }));
    EXPECT_EQ(engine_.Report().TutorialStep, 1);
    engine_.EnableAutoplay(false);
    // Seeded with the current step, so the lambda appends only when the step changes and never
    // records the same step twice in a row.
    std::vector<int> steps{Session().tutorialStep};
    std::vector<std::string> windows;
    const bool won = PassUntil(
        [&] {
            if (Session().tutorialStep != steps.back()) {
                steps.push_back(Session().tutorialStep);
            }
            // rfind with position 0 tests for the "WHint" prefix. Only a hint window that repeats
            // back-to-back is dropped, so a window that reopens later is listed again.
            if (Top().rfind("WHint", 0) == 0 && (windows.empty() || windows.back() != Top())) {
                windows.push_back(Top());
            }
            return engine_.LevelWon();
        },
        20000);
    ASSERT_TRUE(won) << "stuck at tutorial step " << steps.back();
    // Step 100 sits between 6 and 7, so the step value is not expected to rise monotonically.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 100, 7, 8}));
    EXPECT_EQ(windows, std::vector<std::string>{"WHint4"});
    EXPECT_TRUE(engine_.Report().MissingAssets.empty());
}

}  // namespace
}  // namespace gw
