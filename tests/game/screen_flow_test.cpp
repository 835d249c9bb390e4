/*
 * Tests ScreenFlow, which moves the session between title, level map, play and pause by opening
 * and closing windows on the recording host. Each test uses a BoardFixture and a ScreenFlow over
 * its context, built with a callback that returns null. The assertions read f.s for game state,
 * timers and scores, and f.host for the window stack, window properties and recorded calls.
 * Several tests run two cases in a row, and they reset the window stack or the state between them
 * so that the second case starts clean.
 */
#include <gtest/gtest.h>

#include "game/screen_flow.h"
#include "test_board.h"

namespace gw::test {
namespace {

class ScreenFlowTest : public ::testing::Test {
protected:
    // The flow builds the between-level caption from this "Level" text plus the scene and level
    // numbers. Scene 1, level 0 shows "Level 1 - 1".
    ScreenFlowTest() { f.host.properties["WResource_LLevel.Caption"] = "Level"; }

    BoardFixture f;
    ScreenFlow flow{f.ctx, [] { return nullptr; }};
};

// A player at level 0 skips the continue question. The window list is checked whole, in order: the
// map window and then the game-mode window.
TEST_F(ScreenFlowTest, AFreshPlayerGoesStraightToTheMapAndOthersAreAskedFirst) {
    f.s.sceneNumber = 1;
    f.s.levelNumber = 0;
    flow.StartGame();
    EXPECT_EQ(f.s.gameState, GameState::LevelMap);
    EXPECT_EQ(f.host.windows, (std::vector<std::string>{"WBetweenLevel", "WGameMode"}));
    EXPECT_EQ(f.host.properties["WBetweenLevel_LLevel.Caption"], "Level 1 - 1");

    // The second case starts from the title alone, at a later level, so the continue question is
    // expected instead.
    f.host.windows = {"WTitle"};
    f.s.gameState = GameState::Title;
    f.s.levelNumber = 2;
    flow.StartGame();
    EXPECT_EQ(f.s.gameState, GameState::Title);
    EXPECT_EQ(f.host.TopWindow(), "WContinue");
}

TEST_F(ScreenFlowTest, EscapeOpensTheMenuAndASecondEscapeResumes) {
    f.s.gameState = GameState::Playing;
    f.host.windows = {"WGame"};
    // Escape returns true when it consumed the key. The pause time it stores is the one passed in,
    // 5000.
    EXPECT_TRUE(flow.Escape(5000));
    EXPECT_EQ(f.s.gameState, GameState::Paused);
    EXPECT_EQ(f.s.timers.pausedAt, 5000);
    EXPECT_EQ(f.host.TopWindow(), "WGameMenu");
    // The second press at 6000 closes the menu and leaves only the game window.
    EXPECT_TRUE(flow.Escape(6000));
    EXPECT_EQ(f.s.gameState, GameState::Playing);
    EXPECT_EQ(f.host.windows, (std::vector<std::string>{"WGame"}));
}

TEST_F(ScreenFlowTest, EscapeClosesStackedPlayerQuestionsInOnePressAndLeavesOkWindowsAlone) {
    f.host.windows = {"WTitle", "WPlayerExist", "WNewPlayer"};
    EXPECT_TRUE(flow.Escape(0));
    EXPECT_EQ(f.host.windows, (std::vector<std::string>{"WTitle"}));
    // A window whose only button is OK is closed by that button alone.
    for (const char* window : {"WLevelComplete", "WGameOver", "WHint4", "WHint6", "WHint7", "WHint10", "WGameComplete"}) {
        f.host.windows = {"WGame", window};
        // For these windows Escape returns false and leaves the window on top.
        EXPECT_FALSE(flow.Escape(0)) << window;
        EXPECT_EQ(f.host.TopWindow(), window);
    }
}

TEST_F(ScreenFlowTest, GameOverGoesBackToTheMapWithTheScoresTheLevelStartedWith) {
    f.s.totalScore = 900;
    f.s.savedTotalScore = 400;
    f.s.gameState = GameState::Paused;
    f.host.windows = {"WGame", "WGameOver"};
    // With 900 earned in the level and 400 saved at its start, going back to the map restores 400.
    // Both game windows are replaced by the map window alone.
    flow.BackToMap();
    EXPECT_EQ(f.s.gameState, GameState::LevelMap);
    EXPECT_EQ(f.s.totalScore, 400);
    EXPECT_EQ(f.host.windows, (std::vector<std::string>{"WBetweenLevel"}));
    // Only the prefix of the music call is checked, so the trailing arguments may vary.
    EXPECT_TRUE(std::any_of(f.host.calls.begin(), f.host.calls.end(),
                            [](const std::string& c) { return c.rfind("Music vibe-bgm.mo3 1000 1000 ", 0) == 0; }));
}

TEST_F(ScreenFlowTest, TheLastLevelOfTheLastSceneEndsTheGame) {
    // Scene 12 with levelNumber equal to the size of the two-entry level list is the end of the
    // game. The final score is shown in the completion window.
    f.s.sceneNumber = 12;
    f.s.sceneLevels = {"a.xml", "b.xml"};
    f.s.levelNumber = 2;
    f.s.totalScore = 31337;
    flow.ConfirmLevelComplete();
    EXPECT_EQ(f.s.gameState, GameState::Title);
    EXPECT_EQ(f.host.windows, (std::vector<std::string>{"WGameComplete"}));
    EXPECT_EQ(f.host.properties["WGameComplete_LYourScoreCount.Caption"], "31337");

    // The same call in scene 3 goes on to the map instead, and banks the running total as the
    // saved score.
    f.s.sceneNumber = 3;
    f.s.levelNumber = 1;
    flow.ConfirmLevelComplete();
    EXPECT_EQ(f.s.gameState, GameState::LevelMap);
    EXPECT_EQ(f.s.savedTotalScore, 31337);  // the next level starts from here
    EXPECT_EQ(f.host.properties["WBetweenLevel_LLevel.Caption"], "Level 3 - 2");
}

TEST_F(ScreenFlowTest, TheChosenGameModeHolds) {
    flow.ChooseGameMode(kGameModeNoLose);
    EXPECT_EQ(f.s.gameMode, kGameModeNoLose);
    flow.NewGame();
    EXPECT_EQ(f.s.gameMode, kGameModeNoLose);
}

TEST_F(ScreenFlowTest, TheGlazesWindowResumesPlayWithNewPiecesHeldForASecond) {
    f.s.gameState = GameState::Paused;
    // Resuming at 7000 schedules the next piece 100 later and blocks generation until 1000 later.
    flow.ConfirmGlazes(7000);
    EXPECT_EQ(f.s.gameState, GameState::Playing);
    EXPECT_EQ(f.s.timers.nextNewPiece, 7100);
    EXPECT_EQ(f.s.timers.generationBlockedUntil, 8000);
}

TEST_F(ScreenFlowTest, DeveloperToolsAloneBringAPieceAndTheTitleSpeedStaysAboveZero) {
    // Only colour 0 and type "13" have weight, so a draw has exactly one choice. Without developer
    // tools the queue stays empty.
    f.s.settings.colorWeights = {1, 0, 0};
    f.s.settings.pieceWeights[static_cast<std::size_t>(f.Type("13"))] = 10;
    f.s.gameState = GameState::Playing;
    flow.GeneratePiece(100);
    EXPECT_TRUE(f.s.queue.empty());
    f.s.developerTools = true;
    flow.GeneratePiece(100);
    EXPECT_EQ(f.s.queue.size(), 1u);

    // Twelve steps of -10 leave the speed at 10, not zero or below, and one step up then gives 20.
    for (int press = 0; press < 12; ++press) {
        flow.ChangeTitleSpeed(-10);
    }
    EXPECT_EQ(f.s.titleAnimationSpeed, 10);
    flow.ChangeTitleSpeed(+10);
    EXPECT_EQ(f.s.titleAnimationSpeed, 20);
}

}  // namespace
}  // namespace gw::test
