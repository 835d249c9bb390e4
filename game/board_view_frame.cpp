/*
 * Composes each gameplay frame in "MemoryBufer". DrawFrameUnderWindows copies the prepared
 * "Background", then adds effects, the cat, the queue and the progress bar in an order set by the
 * game state. DrawFrameOverWindows adds the held piece and the cursor above the interface windows.
 * MarkMovingAreas collects what changed, and CopyDirtyToPresented copies only those rectangles to
 * "MemorySurface". lastQueue_, lastHand_ and lastLanded_ keep the previous frame's queue, so the
 * queue area is redrawn only when it changes.
 */
#include "game/board_view.h"

#include <algorithm>
#include <optional>

#include "game/hand_area.h"
#include "game/piece_queue.h"
#include "game/progress_bar.h"

namespace gw {

namespace {

// The queue's part of the screen: the strip under the slots, the drop section and the bar.
constexpr Rect kQueueArea{459, 191, 800, 600};
constexpr Rect kProgressArea{789, 254, 799, 291};

}  // namespace

void BoardView::DrawQueueSlot(int slot, int64_t now, const std::string& dest) {
    const GameSession& s = ctx_.session;
    const int piece = s.queue[static_cast<std::size_t>(slot)];
    if (piece < 0 || piece >= static_cast<int>(s.pieces.size())) {
        return;
    }
    const Piece& p = s.pieces[static_cast<std::size_t>(piece)];
    // A piece is hidden until `now` passes its contactTime: with contactTime 5000 it is hidden at
    // 5000 and shown at 5001.
    if (now <= p.contactTime) {
        return;
    }
    const SlotPosition pos = QueueSlotPosition(slot);
    if (ctx_.TypeOf(p).CellCount() == 1) {
        // A bomb is its fizzing effect; without effects its picture stands in the slot so the
        // player can still see and use it.
        if (p.kind != kKindBomb || !DrawBombEffect(pos.x + 27, pos.y + 21, dest)) {
            DrawPicture(PiecePicture(ctx_, piece), dest, pos.x, pos.y);
        }
        return;
    }
    // Multi-cell pieces are shifted left by kBigPieceShiftX and down 4 from their slot.
    DrawPicture(PiecePicture(ctx_, piece), dest, pos.x - kBigPieceShiftX, pos.y + 4);
}

void BoardView::DrawQueue(int64_t now, const std::string& dest) {
    const GameSession& s = ctx_.session;
    // Runs from the last slot down to slot 0, so lower slots are painted over higher ones.
    for (int slot = static_cast<int>(s.queue.size()) - 1; slot >= 0; --slot) {
        const int piece = s.queue[static_cast<std::size_t>(slot)];
        DrawQueueSlot(slot, now, dest);
        // A multi-cell piece fills four slots and is met first at its last one.
        if (piece >= 0 && piece < static_cast<int>(s.pieces.size()) &&
            ctx_.TypeOf(s.pieces[static_cast<std::size_t>(piece)]).CellCount() != 1) {
            // Skips the piece's earlier slots. With piece 3 in slots 4 to 7, it is drawn at slot
            // 7, this loop stops at 4, and the outer loop continues at 3. Only a contiguous run is
            // skipped.
            while (slot > 0 && s.queue[static_cast<std::size_t>(slot - 1)] == piece) {
                --slot;
            }
        }
    }
}

void BoardView::DrawProgressBar(int64_t now, const std::string& dest) {
    GameSession& s = ctx_.session;
    // n is the number of segments for the time left before the next piece.
    const int n = ProgressSegments(s.settings.newPiecePeriod, s.timers.nextNewPiece - now);
    // UpdateAlarmSwitch may change the session, which is why `s` is not const here.
    const std::string segment = UpdateAlarmSwitch(s) ? "GProgressRed.png" : "GProgressGreen.png";
    for (int k = 1; k <= n; ++k) {
        // Segments stack upward 6 pixels apart: k = 1 at y 284, k = 2 at y 278.
        DrawPicture(segment, dest, 789, 290 - 6 * k);
    }
    // The bar's area is marked on every call, whether or not n changed.
    redraw_.AddRedrawRect(kProgressArea);
}

void BoardView::DrawFrameUnderWindows(int64_t now) {
    const GameState state = ctx_.session.gameState;
    // During the intro the frame shows only the bare scene and the board frame, without copying
    // "Background".
    if (state == GameState::LevelIntro) {
        DrawSection(kFrame);
        DrawBoardFrame(kFrame);
        return;
    }
    surf_.DrawSurface(kBackground, kFrame, 0, 0);
    // Layer fall order, bottom to top: the drop-section effect, the bar, lower effects, the stack
    // and queue, the falling layer's plates, upper effects, the cat, and last the falling layer's
    // picture map.
    if (state == GameState::LayerFall) {
        DrawDropSectionEffect(kFrame);
        DrawProgressBar(now, kFrame);
        DrawEffectList(true, kFrame);
        DrawPicture("Stack.png", kFrame, 459, 191);
        DrawQueue(now, kFrame);
        DrawOnlyLayerFrags(ctx_.session.fallingLayer, kFrame);
        DrawEffectList(false, kFrame);
        ctx_.hooks.Cat().DrawCat(kFrame, now);
        DrawPicMap(ctx_.session.fallingLayer, kFrame);
        // Reported after the drop-section and bomb effects have added their areas.
        ReportEffectArea();
        return;
    }
    // Outside layer fall, the cat's bonuses and the cat itself go under the play elements.
    ctx_.hooks.Cat().DrawBonuses(kFrame);
    DrawEffectList(true, kFrame);
    ctx_.hooks.Cat().DrawCat(kFrame, now);
    // While the play elements slide in, their effects show them.
    const bool elements = state == GameState::Playing || state == GameState::Paused ||
                          (state == GameState::ElementsEnter && effects_ == nullptr);
    if (elements) {
        DrawPicture("Stack.png", kFrame, 459, 191);
        DrawDropSectionEffect(kFrame);
        DrawPicture("GProgress.png", kFrame, 789, 254);
        DrawProgressBar(now, kFrame);
        DrawQueue(now, kFrame);
    }
    DrawEffectList(false, kFrame);
    // Same closing order as the layer-fall branch: upper effects, then the effect area report.
    ReportEffectArea();
}

void BoardView::DrawFrameOverWindows() {
    const int hand = ctx_.session.hand;
    // A held piece is drawn at its own x, y as the top-left corner.
    if (hand >= 0 && hand < static_cast<int>(ctx_.session.pieces.size())) {
        const Piece& p = ctx_.session.pieces[static_cast<std::size_t>(hand)];
        DrawPicture(PiecePicture(ctx_, hand), kFrame, p.x, p.y);
    }
    DrawCursor(kFrame);
}

void BoardView::MarkMovingAreas(const Rect& cursor, int prevMouseX, int prevMouseY, int64_t now) {
    const GameSession& s = ctx_.session;
    std::optional<PicSize> held;
    if (s.hand >= 0 && s.hand < static_cast<int>(s.pieces.size())) {
        const SurfaceSize size = surf_.GetSurfaceSize(PiecePicture(ctx_, s.hand));
        held = PicSize{size.width, size.height};
    }
    redraw_.AddRedrawRect(CursorHandArea(cursor, s.mouseX, s.mouseY, prevMouseX, prevMouseY, held));
    // Counts queue entries whose contactTime has passed. A multi-cell piece in four slots counts
    // four times, and a change in the count means a piece landed.
    int landed = 0;
    for (const int piece : s.queue) {
        landed += piece >= 0 && piece < static_cast<int>(s.pieces.size()) &&
                  now > s.pieces[static_cast<std::size_t>(piece)].contactTime;
    }
    // A change in any of the three redraws the whole queue area once and becomes the new baseline.
    if (s.queue != lastQueue_ || s.hand != lastHand_ || landed != lastLanded_) {
        // assign() keeps the storage once the queue has reached its longest.
        lastQueue_.assign(s.queue.begin(), s.queue.end());
        lastHand_ = s.hand;
        lastLanded_ = landed;
        redraw_.AddRedrawRect(kQueueArea);
    }
}

// Only the rectangles in the redraw list are copied.
void BoardView::CopyDirtyToPresented() { redraw_.CopyRects(surf_, kFrame, kPresented); }

}  // namespace gw
