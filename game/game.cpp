/*
 * Builds every part of the game once around one shared GameContext and sends the window's time,
 * input and drawing to the screen that the session's state selects. Parts holds the pieces as
 * members, so each is built after the ones it takes, and the hooks get the board view hooks,
 * tutorial, demo and cat once all of them exist. Tick notes the demo's time before the gameplay
 * clock resumes and the screen ticks. Mouse lets the demo drop real events during playback and
 * notes the pointer before the screen handles the event inside a MouseScope. Drawing and saving
 * use ClockTime, which stands still at the moment a pause began.
 */
#include "game/game.h"

#include <algorithm>

#include "assets/file_folder.h"
#include "game/autoplay.h"
#include "game/board_view.h"
#include "game/board_view_hooks.h"
#include "game/demo.h"
#include "game/cat.h"
#include "game/game_params.h"
#include "game/gameplay_clock.h"
#include "game/gameplay_input.h"
#include "game/geometry_loader.h"
#include "game/key_play.h"
#include "game/level_flow.h"
#include "game/level_loader.h"
#include "game/level_map_screen.h"
#include "game/level_screen.h"
#include "game/player_windows.h"
#include "game/screen_flow.h"
#include "game/state_hash.h"
#include "game/tutorial.h"
#include "game/title_screen.h"

namespace gw {

// Everything the game is made of, built once and wired to the one session.
struct Game::Parts {
    // Members are built in declaration order, not in the order of this list: geo and hooks come
    // before ctx, which refers to them, and autoplay and players stay null until enabled or
    // attached.
    Parts(GameServices& services, GameSession& session)
        : ctx{geo, session, services.host, hooks, services.random},
          view(ctx, services.surfaces, services.redraw, services.effects),
          boardHooks(ctx, view, services.archive),
          tutorial(ctx),
          cat(ctx, services.surfaces, services.redraw, services.effects),
          input(ctx, services.redraw),
          keys(ctx, input),
          level(ctx, view, input, keys, services.archive),
          flow(ctx, services.archive),
          demo(ctx, [this](int scene, int levelIndex, int64_t now) {
              // The demo's int64 time is cut down to the uint32 the flow takes.
              return flow.StartLevelDirect(scene, levelIndex, static_cast<uint32_t>(now));
          }),
          title(ctx, cat, input, services.surfaces, services.redraw, services.effects),
          map(session, services.host, services.surfaces, services.redraw, services.effects) {
        // hooks was built empty before these parts, so they are plugged in here, once all of them
        // are constructed.
        hooks.Plug(boardHooks);
        hooks.Plug(tutorial);
        hooks.Plug(demo);
        hooks.Plug(cat);
    }

    BoardGeometry geo;
    GameHooks hooks;
    GameContext ctx;
    BoardView view;
    BoardViewHooks boardHooks;
    Tutorial tutorial;
    Cat cat;
    GameplayInput input;
    KeyPlay keys;
    std::unique_ptr<Autoplay> autoplay;
    LevelScreen level;
    ScreenFlow flow;
    Demo demo;
    std::unique_ptr<PlayerWindows> players;
    TitleScreen title;
    LevelMapScreen map;
};

// services_ and session_ are declared before parts_, so Parts gets an already moved-in services_
// and a constructed session_.
Game::Game(GameServices services)
    : services_(std::move(services)), parts_(std::make_unique<Parts>(services_, session_)) {}

Game::~Game() = default;

void Game::LoadBoard(const std::string& gameParamsPath) {
    FileFolder* archive = services_.archive();
    // Without an open archive nothing loads and hasBoard_ stays false, so StartLevel keeps
    // failing.
    if (archive == nullptr) {
        return;
    }
    session_.params = LoadGameParams(gameParamsPath);
    // Assigning into geo keeps the same object that ctx refers to, so every part sees the new
    // board without being rebuilt.
    parts_->geo = LoadBoardGeometry(*archive, "Romb", services_.host);
    parts_->view.MeasureHalos();
    // The path points are optional; without that entry the map keeps what it had.
    if (archive->IndexOf("PathPoints.xml") >= 0) {
        parts_->map.SetPathPoints(LoadPathPoints(*archive));
    }
    hasBoard_ = true;
}

bool Game::StartLevel(int scene, int level, uint32_t now) {
    return hasBoard_ && parts_->flow.StartLevelDirect(scene, level, now);
}

ScreenFlow& Game::Flow() { return parts_->flow; }

Demo& Game::RecordedDemo() { return parts_->demo; }

void Game::AttachPlayers(GridAccess& grids, const std::string& userFolder) {
    // The flow keeps a pointer to the roster that players owns. A second call replaces players and
    // points the flow at the new roster.
    parts_->players = std::make_unique<PlayerWindows>(parts_->ctx, grids, userFolder);
    parts_->flow.SetPlayers(&parts_->players->Roster());
}

PlayerWindows* Game::Players() { return parts_->players.get(); }

GameState Game::SavedState() const { return parts_->flow.SavedState(); }

bool Game::LevelStarted() const { return parts_->flow.LevelLoaded(); }

void Game::SetHintsOff(bool off) {
    session_.hintsOff = off;
    // Only a started level has a tutorial to turn off at once; the session flag is set either way.
    if (off && LevelStarted()) {
        parts_->tutorial.TurnOff();
    }
}

void Game::EnableAutoplay(bool keysOnly) {
    // With keysOnly, Autoplay gets the key player, otherwise nullptr. A second call replaces the
    // earlier Autoplay.
    parts_->autoplay = std::make_unique<Autoplay>(parts_->ctx, keysOnly ? &parts_->keys : nullptr);
}

bool Game::AutoplayOn() const { return parts_->autoplay != nullptr; }

void Game::AutoplayEvents(uint32_t now, std::vector<platform::Event>& out) {
    // Events are added only while a level is started and in a running state; otherwise out is left
    // as it was.
    if (parts_->autoplay && LevelStarted() && IsRunningLevelState(session_.gameState)) {
        parts_->autoplay->NextEvents(now, out);
    }
}

Screen& Game::CurrentScreen() {
    switch (session_.gameState) {
        case GameState::Title:
            return parts_->title;
        case GameState::LevelMap:
            return parts_->map;
        // Any state other than Title and LevelMap shows the level screen, or the title while no
        // level is loaded.
        default:
            return LevelStarted() ? static_cast<Screen&>(parts_->level) : parts_->title;
    }
}

void Game::Tick(uint32_t now) {
    // The demo notes the time first, so its frame starts before the clock or any screen acts in
    // this frame.
    parts_->demo.NoteTime(now);
    if (LevelStarted() && IsRunningLevelState(session_.gameState)) {
        ResumeGameTime(session_, now);
    }
    parts_->cat.Tick(now);
    CurrentScreen().Tick(now);
}

void Game::ShowColourSymbols(bool on) {
    session_.colourSymbols = on;
    RebuildBackgrounds();
}

std::optional<LevelSave> Game::LevelToSave(uint32_t now) const {
    if (!parts_->flow.LevelInPlay()) {
        return std::nullopt;
    }
    return CaptureLevel(session_, ClockTime(now));
}

uint32_t Game::ClockTime(uint32_t now) const {
    // pausedAt is -1 while the clock runs. While it is paused, every draw and save sees the pause
    // moment: paused at 5000 with now at 9000 gives 5000.
    return ClockPaused() ? static_cast<uint32_t>(session_.timers.pausedAt) : now;
}

void Game::Draw(uint32_t now, const std::function<void()>& drawWindows) {
    CurrentScreen().Draw(ClockTime(now), drawWindows);
}

bool Game::Mouse(const platform::Event& event, uint32_t now, const std::string& topWindow) {
    // During playback real moves, releases and wheel turns stop here, and returning false keeps
    // them from the interface too.
    if (parts_->demo.IgnoresRealEvent(event)) {
        return false;
    }
    // The pointer and time are noted before the scope opens, so a recording holds this event
    // before the rules act on it.
    parts_->demo.NoteMouse(event, now);
    // The scope lasts until this function returns, so a piece that enters the queue while the
    // screen handles the event is not recorded.
    Demo::MouseScope scope(parts_->demo);
    if (event.type == platform::EventType::MouseMove) {
        parts_->keys.MouseMoved();
    }
    return CurrentScreen().Mouse(event, now, topWindow);
}

bool Game::Key(const platform::Event& event, uint32_t now, const std::string& topWindow) {
    // With Ctrl or Alt held a key is a shortcut of the window, never a move.
    const int shortcut = platform::shift::Ctrl | platform::shift::Alt;
    // Before a level is loaded no key is a move.
    if (!LevelStarted() || (event.shift & shortcut) != 0) {
        return false;
    }
    return parts_->keys.Act(KeyActionOf(event.key), now, topWindow);
}

void Game::ShowCatThought(int mind, uint32_t now) { parts_->cat.ShowThought(mind, 1000, now); }

void Game::RebuildBackgrounds() {
    // Without a level there is no scene background to draw again.
    if (!LevelStarted()) {
        return;
    }
    parts_->view.MakeSceneBack(services_.archive());
    parts_->view.DrawGameStateBackground();
}

void Game::PostFormDraw(const std::string& window, uint32_t now) {
    CurrentScreen().AfterWindowDrawn(window, ClockTime(now));
}

void Game::EnableDeveloperTools(int scene) {
    session_.developerTools = true;
    // A negative scene is raised to 0.
    session_.developerScene = std::max(scene, 0);
}

void Game::PauseClock(uint32_t now) { PauseGameTime(session_, now); }

uint64_t Game::Hash() const { return StateHash(session_); }

}  // namespace gw
