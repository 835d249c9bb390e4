#include "game/board_view.h"

#include <algorithm>
#include <optional>

#include "game/hand_area.h"
#include "game/piece_queue.h"
#include "game/progress_bar.h"

namespace gw {

namespace {

// The queue's part of the screen: the strip under the slots, the drop section and the bar.
constexpr Rect kSteckArea{459, 191, 800, 600};
constexpr Rect kProgressArea{789, 254, 799, 291};

}  // namespace

void BoardView::DrawSteckSlot(int slot, int64_t now, const std::string& dest) {
    const GameSession& s = ctx_.s;
    const int piece = s.steck[static_cast<std::size_t>(slot)];
    if (piece < 0 || piece >= static_cast<int>(s.pieces.size())) {
        return;
    }
    const Fishka& p = s.pieces[static_cast<std::size_t>(piece)];
    if (now <= p.contactTime) {
        return;
    }
    const SlotPosition pos = SteckSlotPosition(slot);
    if (ctx_.TypeOf(p).CellCount() == 1) {
        // A bomb's fuse sparkles as a particle effect once effects are on screen; until then its
        // picture stands in the slot so the player can see and use it.
        DrawPicture(PiecePicture(ctx_, piece), dest, pos.x, pos.y);
        return;
    }
    DrawPicture(PiecePicture(ctx_, piece), dest, pos.x - kBigPieceShiftX, pos.y + 4);
}

void BoardView::DrawSteck(int64_t now, const std::string& dest) {
    const GameSession& s = ctx_.s;
    for (int slot = static_cast<int>(s.steck.size()) - 1; slot >= 0; --slot) {
        const int piece = s.steck[static_cast<std::size_t>(slot)];
        DrawSteckSlot(slot, now, dest);
        // A multi-cell piece fills four slots and is met first at its last one.
        if (piece >= 0 && piece < static_cast<int>(s.pieces.size()) &&
            ctx_.TypeOf(s.pieces[static_cast<std::size_t>(piece)]).CellCount() != 1) {
            while (slot > 0 && s.steck[static_cast<std::size_t>(slot - 1)] == piece) {
                --slot;
            }
        }
    }
}

void BoardView::DrawProgressBar(int64_t now, const std::string& dest) {
    GameSession& s = ctx_.s;
    const int n = ProgressSegments(s.settings.newFishkaPeriod, s.timers.nextNewPiece - now);
    const std::string segment = UpdateAlarmSwitch(s) ? "GProgressRed.png" : "GProgressGreen.png";
    for (int k = 1; k <= n; ++k) {
        DrawPicture(segment, dest, 789, 290 - 6 * k);
    }
    redraw_.AddRedrawRect(kProgressArea);
}

void BoardView::DrawFrameUnderWindows(int64_t now) {
    const int state = ctx_.s.gameState;
    if (state == kLevelIntro) {
        DrawSection(kFrame);
        DrawBoardFrame(kFrame);
        return;
    }
    surf_.DrawSurface(kBackground, kFrame, 0, 0);
    if (state == kLayerFall) {
        DrawProgressBar(now, kFrame);
        DrawPicture("Stack.png", kFrame, 459, 191);
        DrawSteck(now, kFrame);
        DrawOnlyLayerFrags(ctx_.s.fallingLayer, kFrame);
        DrawPicMap(ctx_.s.fallingLayer, kFrame);
        return;
    }
    const bool elements = state == kPlaying || state == kPaused || state == kElementsEnter;
    if (elements) {
        DrawPicture("Stack.png", kFrame, 459, 191);
        DrawPicture("GProgress.png", kFrame, 789, 254);
        DrawProgressBar(now, kFrame);
        DrawSteck(now, kFrame);
    }
}

void BoardView::DrawFrameOverWindows() {
    const int hand = ctx_.s.hand;
    if (hand < 0 || hand >= static_cast<int>(ctx_.s.pieces.size())) {
        return;
    }
    const Fishka& p = ctx_.s.pieces[static_cast<std::size_t>(hand)];
    DrawPicture(PiecePicture(ctx_, hand), kFrame, p.x, p.y);
}

void BoardView::MarkMovingAreas(const Rect& cursor, int prevMouseX, int prevMouseY, int64_t now) {
    const GameSession& s = ctx_.s;
    std::optional<PicSize> held;
    if (s.hand >= 0 && s.hand < static_cast<int>(s.pieces.size())) {
        const SurfaceSize size = surf_.GetSurfaceSize(PiecePicture(ctx_, s.hand));
        held = PicSize{size.width, size.height};
    }
    redraw_.AddRedrawRect(CursorHandArea(cursor, s.mouseX, s.mouseY, prevMouseX, prevMouseY, held));
    int landed = 0;
    for (const int piece : s.steck) {
        landed += piece >= 0 && piece < static_cast<int>(s.pieces.size()) &&
                  now > s.pieces[static_cast<std::size_t>(piece)].contactTime;
    }
    if (s.steck != lastSteck_ || s.hand != lastHand_ || landed != lastLanded_) {
        // assign() keeps the storage once the queue has reached its longest.
        lastSteck_.assign(s.steck.begin(), s.steck.end());
        lastHand_ = s.hand;
        lastLanded_ = landed;
        redraw_.AddRedrawRect(kSteckArea);
    }
}

void BoardView::CopyDirtyToPresented() { redraw_.CopyRects(surf_, kFrame, kPresented); }

}  // namespace gw
