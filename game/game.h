#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "game/game_host.h"
#include "game/game_session.h"
#include "game/game_state.h"
#include "game/level_save.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"
#include "platform/window.h"

namespace gw {

class Demo;
class FileFolder;
class GridAccess;
class PlayerWindows;
class Screen;
class ScreenEffects;
class ScreenFlow;

// What the game runs on; all of it outlives the game. `archive` gives the open game archive
// (none while it is being reopened).
struct GameServices {
    GameHost& host;
    RandomSource& random;
    SurfaceEngine& surfaces;
    RedrawList& redraw;
    std::function<FileFolder*()> archive;
    // The live screen effects the frame draws (none in tests and tools).
    ScreenEffects* effects = nullptr;
};

// The game itself: it owns the game's state (the screen state, the board, the queue, the
// scores, the gameplay clock) and the screens (title, level map, level). The game window pushes
// time and input into it and draws what it composes; nothing outside game/ writes its state.
class Game {
public:
    explicit Game(GameServices services);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads the game parameters and the "Romb" board; a level can start only afterwards.
    void LoadBoard(const std::string& gameParamsPath);
    bool HasBoard() const { return hasBoard_; }
    // Loads scene `scene` and starts its level `level` (from 0) directly, without the tutorial.
    // False when there is no board or the level cannot be loaded.
    bool StartLevel(int scene, int level, uint32_t now);
    // The way between the screens; its functions are what the interface's buttons do.
    ScreenFlow& Flow();
    // The recorded game the title shows, and its recording.
    Demo& RecordedDemo();
    // The named players and the high scores, with their files in `userFolder`. Until they are
    // attached the game runs without a player (progress is not saved).
    void AttachPlayers(GridAccess& grids, const std::string& userFolder);
    // nullptr until attached.
    PlayerWindows* Players();
    // The player's "Turn off hints": no lessons and no idle arrows; a lesson on screen goes away.
    void SetHintsOff(bool off);
    // From now on the computer plays every level, through the mouse events AutoplayEvents makes
    // (with `keysOnly`, through key events alone).
    void EnableAutoplay(bool keysOnly = false);
    bool AutoplayOn() const;
    void AutoplayEvents(uint32_t now, std::vector<platform::Event>& out);

    // One frame of the current screen. In every state of a running level the gameplay clock
    // runs; a pause started earlier ends here and every gameplay deadline moves on by it.
    void Tick(uint32_t now);
    // Composes the frame; `drawWindows` draws the interface's windows between the board and
    // what is drawn over them.
    void Draw(uint32_t now, const std::function<void()>& drawWindows);
    // A mouse event; returns whether the interface gets it afterwards.
    bool Mouse(const platform::Event& event, uint32_t now, const std::string& topWindow);
    // A key pressed (KeyDown); true when the level played it (the cursor, picking up, turning,
    // throwing), false when it is for the windows.
    bool Key(const platform::Event& event, uint32_t now, const std::string& topWindow);
    // The cat thinks of `mind` for one second (a debug key).
    void ShowCatThought(int mind, uint32_t now);
    // Draws "SceneBack" and "Background" again (a display switch leaves them blank).
    void RebuildBackgrounds();
    // The interface has just drawn `window`: the current screen may draw over it (the title
    // draws its cat over the title window).
    void PostFormDraw(const std::string& window, uint32_t now);
    // Developer mode: the piece button, the title speed keys, and `scene` (when above 0) read
    // by every scene load instead of the scene's own file.
    void EnableDeveloperTools(int scene);

    // The one pause of the game: the gameplay clock stands still from `now` until a running
    // level state ticks again. Menus and focus loss pause through here (the flow's
    // PauseUnderWindow uses it too).
    void PauseClock(uint32_t now);
    bool ClockPaused() const { return session_.timers.pausedAt != -1; }

    GameState State() const { return session_.gameState; }
    // The screen flow moves between the title, the map and the level.
    void SetState(GameState state) { session_.gameState = state; }
    GameState SavedState() const;
    int Scene() const { return session_.sceneNumber; }
    int Level() const { return session_.levelNumber; }
    int64_t Score() const { return session_.totalScore; }
    bool LevelStarted() const;
    // The colour symbols on the coloured pieces and plates, from now on.
    void ShowColourSymbols(bool on);
    // The level in play as it stands at `now`, to continue it in a later run; none when no level
    // is being played (the title, the map, a level's intro or end).
    std::optional<LevelSave> LevelToSave(uint32_t now) const;
    // A fingerprint of the board, queue, scores and clock (see StateHash).
    uint64_t Hash() const;
    // Read-only view of the state, for reports and tests.
    const GameSession& Session() const { return session_; }

private:
    Screen& CurrentScreen();
    // The time the level's clock shows: while paused, the moment the pause began.
    uint32_t ClockTime(uint32_t now) const;

    struct Parts;
    GameServices services_;
    GameSession session_;
    std::unique_ptr<Parts> parts_;
    bool hasBoard_ = false;
};

}  // namespace gw
