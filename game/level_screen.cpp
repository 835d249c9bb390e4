/*
 * Runs the level screen. Tick hands each frame to the gameplay clock function for the current game
 * state, Draw paints the board view around the caller's windows and then copies the dirty areas to
 * the screen, and Mouse turns platform mouse events into GameplayInput calls.
 */
#include "game/level_screen.h"

#include "game/gameplay_clock.h"
#include "game/level_flow.h"

namespace gw {
namespace {

// Any button not matched, left included, counts as Left.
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

void LevelScreen::Tick(uint32_t now) {
    GameSession& s = ctx_.session;
    switch (s.gameState) {
        case GameState::Playing:
            TickGamePlayTimer(ctx_, now);
            break;
        case GameState::LevelIntro:
            TickLevelIntro(ctx_, now);
            break;
        case GameState::ElementsEnter:
            TickElementsEnter(ctx_, now);
            break;
        case GameState::LayerFall:
            TickLayerFallTimer(ctx_, now);
            break;
        case GameState::LevelWon:
            // The level-won timer runs only while archive_ gives a folder; with null the state
            // stays LevelWon and is tried again next frame.
            if (FileFolder* archive = archive_()) {
                TickLevelCompleteTimer(ctx_, *archive, now);
            }
            break;
        case GameState::SceneFinish:
            TickSceneFinish(ctx_, now);
            break;
        default:
            break;
    }
}

void LevelScreen::Draw(uint32_t now, const std::function<void()>& drawWindows) {
    const GameSession& s = ctx_.session;
    // Uses last frame's mouse position, so the place the cursor left is redrawn; the position is
    // stored at the end of Draw.
    view_.MarkMovingAreas(view_.CursorArea(), prevMouseX_, prevMouseY_, now);
    view_.DrawFrameUnderWindows(now);
    // The key cursor is shown only while playing; nullopt hides it.
    view_.DrawKeyCursor(s.gameState == GameState::Playing ? keys_.Cursor() : std::nullopt);
    drawWindows();
    view_.DrawFrameOverWindows();
    view_.CopyDirtyToPresented();
    prevMouseX_ = s.mouseX;
    prevMouseY_ = s.mouseY;
}

bool LevelScreen::Mouse(const platform::Event& e, uint32_t now, const std::string& topWindow) {
    switch (e.type) {
        case platform::EventType::MouseDown:
            return input_.MouseDown(ButtonOf(e), e.shift, e.x, e.y, now, topWindow);
        case platform::EventType::MouseUp:
            return input_.MouseUp(ButtonOf(e));
        case platform::EventType::MouseMove:
            return input_.MouseMove(e.x, e.y, now, topWindow);
        case platform::EventType::MouseWheel:
            return input_.MouseWheel(e.wheelDelta);
        // Other events are reported as handled.
        default:
            return true;
    }
}

}  // namespace gw
