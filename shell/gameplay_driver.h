#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "game/autoplay.h"
#include "game/board_geometry.h"
#include "game/board_view.h"
#include "game/board_view_hooks.h"
#include "game/gameplay_input.h"
#include "platform/window.h"
#include "shell/game_host_impl.h"

namespace gw {

class GameWindow;

// The gameplay as the game window runs it: the board, the session, the view, the mouse input
// and the optional autoplay player, wired to the window's services.
class GameplayDriver {
public:
    GameplayDriver(GameWindow& engine, RandomSource& random);
    ~GameplayDriver();

    // Loads the game parameters and the "Romb" board once the pictures are in.
    void LoadBoard(const std::string& gameParamsPath);
    // Loads scene `scene` and starts level `level` of it, without the tutorial. False when the
    // level cannot be started.
    bool StartLevel(int scene, int level, uint32_t now);
    bool Started() const { return started_; }
    // Draws "SceneBack" and "Background" again (after a display switch left them blank).
    void RebuildBackgrounds();
    void EnableAutoplay() { autoplay_ = std::make_unique<Autoplay>(ctx_); }

    // The tick of the current state; the engine's GameState follows the session's.
    void Tick(uint32_t now);
    // Composes the frame of the current state, with `drawWindows` drawing the interface.
    template <typename DrawWindows>
    void Draw(uint32_t now, DrawWindows&& drawWindows) {
        view_.MarkMovingAreas(Rect{session_.mouseX, session_.mouseY, session_.mouseX + 1, session_.mouseY + 1},
                              prevMouseX_, prevMouseY_, now);
        view_.DrawFrameUnderWindows(now);
        drawWindows();
        view_.DrawFrameOverWindows();
        view_.CopyDirtyToPresented();
        prevMouseX_ = session_.mouseX;
        prevMouseY_ = session_.mouseY;
    }
    // The events the autoplay player makes this frame (none without it).
    void AutoplayEvents(uint32_t now, std::vector<platform::Event>& out);

    // Mouse events; each returns whether the interface engine gets the event afterwards.
    bool MouseDown(const platform::Event& e, uint32_t now, const std::string& topWindow);
    bool MouseUp(const platform::Event& e);
    bool MouseMove(const platform::Event& e, uint32_t now, const std::string& topWindow);
    bool MouseWheel(const platform::Event& e);

    const GameSession& Session() const { return session_; }
    GameSession& Session() { return session_; }

private:
    GameWindow& engine_;
    GameHostImpl host_;
    BoardGeometry geo_;
    GameSession session_;
    std::unique_ptr<BoardViewHooks> hooks_;
    GameContext ctx_;
    BoardView view_;
    DemoInputHooks demo_;
    GameplayInput input_;
    std::unique_ptr<Autoplay> autoplay_;
    bool started_ = false;
    bool tutorialOff_ = true;
    int prevMouseX_ = 0;
    int prevMouseY_ = 0;
};

}  // namespace gw
