/*
 * Runs a level on behalf of the game window: it loads the board, starts scenes and levels,
 * advances the current game state on each tick and turns platform mouse events into board input.
 * The level functions read and write the state in session_, so Tick and MouseDown copy the
 * window's GameState in first and write the result back after. Every level function works through
 * ctx_, which bundles the geometry, session, host, hooks and random source.
 */
#include "shell/gameplay_driver.h"

#include "game/game_params.h"
#include "game/gameplay_clock.h"
#include "game/geometry_loader.h"
#include "game/level_flow.h"
#include "game/level_loader.h"
#include "shell/game_window.h"

namespace gw {

namespace {

// Right and middle map to their own buttons; any other button counts as left.
GameMouseButton ButtonOf(const platform::Event& e) {
    switch (e.button) {
        case platform::MouseButton::Right:
            return GameMouseButton::Right;
        case platform::MouseButton::Middle:
            return GameMouseButton::Middle;
        default:
            return GameMouseButton::Left;
    }
}

}  // namespace

// hooks_ reads the window's Archive through a lambda at each call rather than keeping a pointer,
// so an archive replaced later is still the one used.
GameplayDriver::GameplayDriver(GameWindow& engine, RandomSource& random)
    : engine_(engine),
      host_(engine),
      hooks_(std::make_unique<BoardViewHooks>(ctx_, view_, [&engine] { return engine.Archive.get(); })),
      ctx_{geo_, session_, host_, *hooks_, random},
      view_(ctx_, *engine.Surfaces, engine.Redraw),
      input_(ctx_, engine.Redraw, demo_) {}

GameplayDriver::~GameplayDriver() = default;

void GameplayDriver::LoadBoard(const std::string& gameParamsPath) {
    session_.params = LoadGameParams(gameParamsPath);
    host_.MarkResidentPictures();
    geo_ = LoadBoardGeometry(*engine_.Archive, "Romb", host_);
    host_.MarkResidentPictures();
    view_.MeasureHalos();
}

// The resulting state is copied back to the window whether or not the start succeeded, and the
// return value reports that success.
bool GameplayDriver::StartLevel(int scene, int level, uint32_t now) {
    session_.sceneNumber = scene;
    session_.gameMode = kGameModeNormal;
    LoadScene(session_, *engine_.Archive, scene);
    // The scene background shows the levels before this one as finished.
    session_.levelNumber = level;
    started_ = gw::StartLevel(ctx_, *engine_.Archive, level, now);
    engine_.GameState = session_.gameState;
    return started_;
}

void GameplayDriver::RebuildBackgrounds() {
    view_.MakeSceneBack(engine_.Archive.get());
    view_.DrawGameStateBackground();
}

// A state with no case here, such as kPaused, leaves the session untouched, apart from the copy
// back to the window.
void GameplayDriver::Tick(uint32_t now) {
    session_.gameState = engine_.GameState;
    switch (session_.gameState) {
        case kPlaying:
            TickGamePlayTimer(ctx_, now);
            break;
        case kLevelIntro:
            TickLevelIntro(ctx_, now);
            break;
        case kElementsEnter:
            TickElementsEnter(ctx_, now);
            // Started without the tutorial: a hint that would pause the level's start stays shut.
            if (tutorialOff_ && session_.gameState == kPaused) {
                host_.HideModal("WHint6");
                session_.gameState = kPlaying;
            }
            break;
        case kLayerFall:
            TickLayerFallTimer(ctx_, now);
            break;
        case kLevelWon:
            TickLevelCompleteTimer(ctx_, *engine_.Archive, now);
            break;
        case kSceneFinish:
            TickSceneFinish(ctx_, now);
            break;
        default:
            break;
    }
    engine_.GameState = session_.gameState;
}

// Appends to out without clearing it, so the caller empties the vector before each call.
void GameplayDriver::AutoplayEvents(uint32_t now, std::vector<platform::Event>& out) {
    if (autoplay_) {
        autoplay_->NextEvents(now, out);
    }
}

// Only a press can change the game state, so only MouseDown syncs it; the return value tells the
// caller whether to pass the event on to the interface.
bool GameplayDriver::MouseDown(const platform::Event& e, uint32_t now, const std::string& topWindow) {
    session_.gameState = engine_.GameState;
    const bool pass = input_.MouseDown(ButtonOf(e), e.shift, e.x, e.y, now, topWindow);
    engine_.GameState = session_.gameState;
    return pass;
}

bool GameplayDriver::MouseUp(const platform::Event& e) { return input_.MouseUp(ButtonOf(e)); }

bool GameplayDriver::MouseMove(const platform::Event& e, uint32_t now, const std::string& topWindow) {
    return input_.MouseMove(e.x, e.y, now, topWindow);
}

bool GameplayDriver::MouseWheel(const platform::Event& e) { return input_.MouseWheel(e.wheelDelta); }

}  // namespace gw
