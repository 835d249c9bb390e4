#pragma once

#include <cstdint>
#include <string>

#include "game/game_context.h"
#include "gfx/redraw_list.h"

namespace gw {

enum class GameMouseButton { Left, Right, Middle };

// Turns the main window's mouse events into the gameplay operations. Each handler returns
// whether the event goes on to the interface engine afterwards.
class GameplayInput {
public:
    static constexpr int kShiftBit = 1;

    GameplayInput(GameContext& ctx, RedrawList& redraw) : ctx_(ctx), redraw_(redraw) {}

    // `topWindow` is the name of the interface window on top ("" when none).
    bool MouseDown(GameMouseButton button, int shift, int x, int y, int64_t now, const std::string& topWindow);
    bool MouseUp(GameMouseButton button);
    bool MouseMove(int x, int y, int64_t now, const std::string& topWindow);
    bool MouseWheel(int delta);

    // 0 the system's arrow, 1 the game cursor.
    int CursorType() const { return cursorType_; }
    bool CatHover() const { return ctx_.session.catHover; }
    int64_t LastMoveTime() const { return lastMoveTime_; }

    // Turns the held piece forward (its NextRotateName) or backward (the type that turns into
    // it) and centres it on the mouse.
    void TurnHeldPiece(bool backward);
    // The type that turns into `type`, found by walking its cycle; `type` itself when the cycle
    // is broken.
    static int PreviousRotation(const BoardGeometry& geo, int type);

private:
    void LeftClick(int x, int y, int64_t now);
    void LeftClickWithPiece(int x, int y, int64_t now);
    void RightClick(int shift);
    void CentreHeldPiece();

    GameContext& ctx_;
    RedrawList& redraw_;
    int cursorType_ = 0;
    int64_t lastMoveTime_ = 0;
};

}  // namespace gw
