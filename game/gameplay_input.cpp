/*
 * Turns mouse events into gameplay actions during Playing, and handles the title cat's click and
 * hover otherwise. MouseDown records the event for a demo, lets a real click stop demo playback,
 * and then hands off to LeftClick or RightClick. LeftClick chooses between the held piece, the
 * queue, the cat and the board. The held piece follows the pointer through CentreHeldPiece and
 * turns through TurnHeldPiece. The boolean results tell the caller whether the event still goes on
 * to the interface: true passes it on, false means the game used it.
 */
#include "game/gameplay_input.h"

#include "game/piece_queue.h"
#include "game/placement.h"

namespace gw {

namespace {

// Screen-pixel areas: the title screen's clickable cat and the board where a held piece can be put
// down.
constexpr ClickRect kTitleCat{420, 420, 581, 541};
constexpr ClickRect kBoard{5, 30, 795, 596};

}  // namespace

bool GameplayInput::MouseDown(GameMouseButton button, int shift, int x, int y, int64_t now,
                              const std::string& topWindow) {
    // Recording comes first, so even the click that stops playback is written.
    if (ctx_.hooks.Demo().IsRecording()) {
        ctx_.hooks.Demo().RecordLine(button == GameMouseButton::Right ? "<MouseRDown>" : "<MouseLDown>");
    }
    // A real click during playback stops the demo and is swallowed.
    if (ctx_.hooks.Demo().IsDemoPlaying() && !ctx_.hooks.Demo().IsPerforming()) {
        ctx_.hooks.Demo().StopPlayback();
        return false;
    }
    GameSession& s = ctx_.session;
    // Outside Playing, the click only sounds the title cat and always passes on.
    if (s.gameState != GameState::Playing) {
        if (topWindow == "WTitle" && kTitleCat.Contains(x, y)) {
            ctx_.host.PlaySound("ClickTitleCat.ogg");
        }
        return true;
    }
    // A window over the level takes its own clicks; only the full-screen game window lets
    // them through to the board.
    if (!topWindow.empty() && topWindow != "WGame") {
        return true;
    }
    s.mouseX = x;
    s.mouseY = y;
    // The hand is saved first, so a click that puts a piece down still counts as the game's click.
    const int handBefore = s.hand;
    // A finished level ignores left clicks, but a right click can still turn a held piece.
    if (button == GameMouseButton::Left && !s.levelFinished) {
        LeftClick(x, y, now);
        // In the tutorial level, each left click advances the tutorial until step 8.
        if (s.sceneNumber == 1 && s.levelNumber == 0 && s.tutorialStep < 8) {
            ctx_.hooks.Tutorial().DoNextTutorialStep(now);
        }
    } else if (button == GameMouseButton::Right) {
        RightClick(shift);
    }
    // A click on the queue or the drop section, or one that picked up, put down or turned a
    // piece, is the game's alone.
    const bool handled = InQueueArea(x, y) || InDropSection(x, y) || handBefore >= 0 || s.hand >= 0;
    return !handled;
}

void GameplayInput::LeftClick(int x, int y, int64_t now) {
    GameSession& s = ctx_.session;
    if (s.hand >= 0) {
        LeftClickWithPiece(x, y, now);
        return;
    }
    if (InQueueArea(x, y)) {
        TakeFromQueue(ctx_, x, y, now);
    } else if (ctx_.hooks.Cat().IsCatIdle() && s.InCatRect(x, y)) {
        ctx_.hooks.Cat().MakeCatMind(now);
    } else {
        TakePieceFromLevel(ctx_, x, y, now);
    }
}

void GameplayInput::LeftClickWithPiece(int x, int y, int64_t now) {
    GameSession& s = ctx_.session;
    // While a tutorial hint holds the queue, the piece can neither be thrown nor returned, only
    // put on the board.
    if (!s.queueHold) {
        if (InDropSection(x, y)) {
            ThrowPieceToDropSection(ctx_, now);
            return;
        }
        // If the queue does not take the piece back, the click goes on as a board placement.
        if (InQueueArea(x, y) && ReturnToQueue(ctx_, now)) {
            return;
        }
    }
    // A click outside the board area does nothing with the held piece.
    if (s.hand < 0 || !kBoard.Contains(x, y)) {
        return;
    }
    // A star piece uses its own placement rule.
    if (ctx_.PieceAt(s.hand).kind == kKindStar) {
        PutStarPiece(ctx_, now);
    } else {
        PutPiece(ctx_, now);
    }
}

void GameplayInput::RightClick(int shift) {
    if (cursorType_ != 1) {
        cursorType_ = 1;
    }
    if (ctx_.session.hand >= 0) {
        ctx_.host.PlaySound("RotateFishka.ogg");
        // Holding the shift bit turns the piece the other way.
        TurnHeldPiece((shift & kShiftBit) != 0);
    }
    redraw_.AddRedrawRect(kWholeScreen);
}

bool GameplayInput::MouseWheel(int delta) {
    // The wheel is used only while a piece is held during Playing; delta >= 1 turns it backward.
    if (ctx_.session.gameState != GameState::Playing || ctx_.session.hand < 0) {
        return true;
    }
    ctx_.host.PlaySound("RotateFishka.ogg");
    TurnHeldPiece(delta >= 1);
    redraw_.AddRedrawRect(kWholeScreen);
    return false;
}

bool GameplayInput::MouseUp(GameMouseButton button) {
    if (ctx_.hooks.Demo().IsRecording()) {
        ctx_.hooks.Demo().RecordLine(button == GameMouseButton::Right ? "<MouseRUp>" : "<MouseLUp>");
    }
    // Releases are only recorded and always pass on.
    return true;
}

bool GameplayInput::MouseMove(int x, int y, int64_t now, const std::string& topWindow) {
    GameSession& s = ctx_.session;
    s.mouseX = x;
    s.mouseY = y;
    lastMoveTime_ = now;
    if (s.gameState == GameState::Playing) {
        if (ctx_.hooks.Demo().IsRecording()) {
            ctx_.hooks.Demo().RecordLine("<MouseMove>");
        }
        CentreHeldPiece();
        // Hovering highlights the cat only when it is idle and has a mind to show.
        s.catHover = ctx_.hooks.Cat().IsCatIdle() && s.catMind >= 0 && s.InCatRect(x, y);
    } else if (s.gameState == GameState::Title && topWindow == "WTitle") {
        s.catHover = kTitleCat.Contains(x, y);
    }
    return true;
}

void GameplayInput::CentreHeldPiece() {
    GameSession& s = ctx_.session;
    if (s.hand < 0 || s.hand >= static_cast<int>(s.pieces.size())) {
        return;
    }
    Piece& p = ctx_.PieceAt(s.hand);
    // A missing picture gives a size of 0, so the piece's top-left sits right on the pointer.
    const PicSize size = ctx_.host.PictureSizeOf(ctx_.TypeOf(p).image + ".png").value_or(PicSize{});
    p.x = s.mouseX - size.w / 2;
    p.y = s.mouseY - size.h / 2;
}

void GameplayInput::TurnHeldPiece(bool backward) {
    GameSession& s = ctx_.session;
    if (s.hand < 0 || s.hand >= static_cast<int>(s.pieces.size())) {
        return;
    }
    Piece& p = ctx_.PieceAt(s.hand);
    if (backward) {
        p.type = PreviousRotation(ctx_.geo, p.type);
    } else {
        const int next = ctx_.geo.PieceTypeByName(ctx_.TypeOf(p).nextRotateName);
        // An unknown next-rotation name keeps the current type.
        p.type = next >= 0 ? next : p.type;
    }
    CentreHeldPiece();
    // After every turn the remembered conflict border is reset to -1.
    s.lastConflictBorder = -1;
}

// Finds the type whose next rotation is this one by walking forward along the chain. Example: for
// the cycle A to B to C to A, starting from A the walk visits B and then C, whose next is A, so it
// returns C. A chain that breaks, or does not return within TypeCount steps, leaves the type
// unchanged.
int GameplayInput::PreviousRotation(const BoardGeometry& geo, int type) {
    int current = type;
    // A cycle longer than the catalogue, or one that never comes back, is broken data.
    for (int step = 0; step < geo.TypeCount(); ++step) {
        const int next = geo.PieceTypeByName(geo.pieceTypes[static_cast<std::size_t>(current)].nextRotateName);
        if (next < 0) {
            return type;
        }
        if (next == type) {
            return current;
        }
        current = next;
    }
    return type;
}

}  // namespace gw
