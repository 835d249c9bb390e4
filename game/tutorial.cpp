/*
 * Runs the lessons of the first scene's first three levels from two session values, the level
 * number and the tutorial step. PlayBegins sets up each level, and DoNextTutorialStep hands the
 * current step to that level's routine. A step either points a hint label at a queue piece or a
 * board spot, which holds the queue, or opens a modal hint window that pauses play.
 * AllowTakeFromQueue moves the step on when the piece pointed at is taken and refuses other
 * pieces. HideAndRelease clears every label and the stored pointer and lifts the hold.
 */
#include "game/tutorial.h"

#include <algorithm>

#include "game/gameplay_clock.h"
#include "game/idle_hint.h"
#include "game/piece_queue.h"

namespace gw {

namespace {

// Levels 0, 1 and 2 have lessons; Active requires levelNumber below this.
constexpr int kLessonLevels = 3;
// The tip of a hint label's arrow on a queue piece, from the piece's top-left.
constexpr int kPieceTipX = 27;
constexpr int kPieceTipY = 10;
}  // namespace

// True only at level 0, step 1, with lessons and hints on and no pointer shown yet; once PointAt
// marks hintPointer as shown, this turns false.
bool FirstLessonPending(const GameSession& s) {
    return s.sceneNumber == 1 && s.levelNumber == 0 && s.tutorialStep == 1 && !s.tutorialOff && !s.hintsOff &&
           !s.hintPointer.shown;
}

bool Tutorial::Active() {
    const GameSession& s = ctx_.session;
    // The step is not checked here, so a finished lesson still counts as active until the level
    // changes.
    return s.sceneNumber == 1 && s.levelNumber >= 0 && s.levelNumber < kLessonLevels && !s.tutorialOff &&
           !s.hintsOff && !ctx_.hooks.Demo().IsDemoPlaying();
}

void Tutorial::PlayBegins(int64_t now) {
    GameSession& s = ctx_.session;
    if (s.sceneNumber != 1) {
        return;
    }
    // Level 0 only sets the step and seeds the queue; nothing is shown yet, which is the state
    // FirstLessonPending reports.
    if (s.levelNumber == 0) {
        // The lesson's first two pieces; a demo brings them with its recorded pieces.
        if (!ctx_.hooks.Demo().IsDemoPlaying()) {
            NewPieceInQueue(ctx_, 6, -1, kKindOrdinary, now);
            NewPieceInQueue(ctx_, 13, -1, kKindOrdinary, now);
        }
        s.tutorialStep = 1;
    } else if (s.levelNumber == 1) {
        // Level 1 starts with a window that pauses play; level 2 runs its step 1 at once.
        if (Active()) {
            OpenHintWindow("WHint6", now);
        }
    } else if (s.levelNumber == 2) {
        s.tutorialStep = 1;
        DoNextTutorialStep(now);
    }
}

void Tutorial::DoNextTutorialStep(int64_t now) {
    if (!Active()) {
        return;
    }
    LogStep();
    switch (ctx_.session.levelNumber) {
        case 0:
            FirstLevelStep(now);
            break;
        case 1:
            SecondLevelStep(now);
            break;
        // Active limits levelNumber to 0..2, so this branch is only ever level 2.
        default:
            ThirdLevelStep(now);
            break;
    }
}

// Odd steps 1 and 3 point at queue slots 0 and 1, and AllowTakeFromQueue advances them; even steps
// 2 and 4 point at fixed board spots where that piece goes.
void Tutorial::FirstLevelStep(int64_t now) {
    GameSession& s = ctx_.session;
    switch (s.tutorialStep) {
        case 1:
            PointAtQueuePiece("WGame_Hint1", 0);
            break;
        case 2:
            PointAt("WGame_Hint2", 382, 250, -1);
            break;
        case 3:
            PointAtQueuePiece("WGame_Hint1", 1);
            break;
        case 4:
            PointAt("WGame_Hint2", 382, 295, -1);
            break;
        case 5:
            // The player goes on alone; a held queue would leave a piece that fits nowhere
            // stuck in the hand, with no way to throw it or put it back.
            HideAndRelease();
            break;
        case 6:
            OpenHintWindow("WHint4", now);
            s.queueHold = false;
            break;
        case 7:
            // Puts a bonus on the last fragment of layer 2, redraws the board behind it and points
            // at it; the next taken piece ends this step.
            BonusOnLastCellOfLayer(2, now);
            ctx_.hooks.Board().RedrawBoardBackground();
            PointAt("WGame_Hint5", 409, 228, -1);
            break;
        default:
            HideAndRelease();
            break;
    }
}

void Tutorial::SecondLevelStep(int64_t now) {
    switch (ctx_.session.tutorialStep) {
        case 1:
            // Each step turns the first queue piece into a star or a bomb and points at it; taking
            // it sets step 100, so the next call lands in the default branch.
            TurnFirstQueuePiece(kKindStar, now);
            PointAtQueuePiece("WGame_Hint8", 0);
            break;
        case 2:
            TurnFirstQueuePiece(kKindBomb, now);
            PointAtQueuePiece("WGame_Hint9", 0);
            break;
        default:
            HideAndRelease();
            break;
    }
}

void Tutorial::ThirdLevelStep(int64_t now) {
    switch (ctx_.session.tutorialStep) {
        case 1:
            OpenHintWindow("WHint10", now);
            break;
        case 2:
            OpenHintWindow("WHint7", now);
            break;
        default:
            HideTutorialHints();
            break;
    }
}

void Tutorial::HideTutorialHints() {
    // Hides labels 1..10 and warnings 1..4 whatever the level, so one call clears any step's
    // label.
    for (int i = 1; i <= 10; ++i) {
        ctx_.host.SetProperty("WGame_Hint" + std::to_string(i), "Visible", "false");
    }
    for (int i = 1; i <= 4; ++i) {
        ctx_.host.SetProperty("WGame_HWarning" + std::to_string(i), "Visible", "false");
    }
    ctx_.session.hintPointer = {};
}

void Tutorial::TurnOff() {
    HideAndRelease();
    // Only a paused game can have one of these four windows on top; closing it returns the state
    // to Playing.
    if (ctx_.session.gameState == GameState::Paused) {
        for (const char* window : {"WHint4", "WHint6", "WHint7", "WHint10"}) {
            if (ctx_.host.TopWindow() == window) {
                ctx_.host.HideModal(window);
                ctx_.session.gameState = GameState::Playing;
            }
        }
    }
}

bool Tutorial::AllowTakeFromQueue(int piece) {
    GameSession& s = ctx_.session;
    if (!Active()) {
        return true;
    }
    // A slot past the queue's end never matches, so a short queue refuses the take rather than
    // reading out of range.
    const auto inSlot = [&](std::size_t slot) { return slot < s.queue.size() && s.queue[slot] == piece; };
    const int step = s.tutorialStep;
    // Example: at level 0, step 3, only the piece in slot 1 may be taken, and taking it moves the
    // step to 4; at any other step every piece is allowed and the step is unchanged.
    if (s.levelNumber == 0 && (step == 1 || step == 3)) {
        if (!inSlot(step == 1 ? 0 : 1)) {
            return false;
        }
        s.tutorialStep = step + 1;
    } else if (s.levelNumber == 0 && step == 7) {
        // The bonus lesson ends with the next piece taken, and new pieces come again.
        HideAndRelease();
        s.tutorialStep = 8;
    } else if (s.levelNumber == 1 && (step == 1 || step == 2)) {
        if (!inSlot(0)) {
            return false;
        }
        HideAndRelease();
        s.tutorialStep = 100;
    }
    return true;
}

void Tutorial::MakeGameHint(int64_t now) { ShowIdleArrows(ctx_, now); }

void Tutorial::PointAt(const std::string& label, int x, int y, int piece) {
    GameSession& s = ctx_.session;
    ctx_.host.ShowWarning(label, x, y);
    ctx_.hooks.Board().MarkScreenDirty();
    // The pointer keeps the arrow tip and target piece, and the queue is held until
    // HideAndRelease.
    s.hintPointer = {true, piece, x, y};
    s.queueHold = true;
}

void Tutorial::PointAtQueuePiece(const std::string& label, int slot) {
    const GameSession& s = ctx_.session;
    // An empty slot (-1) or a slot past the end gives -1, and the lesson then clears its labels
    // instead of pointing at nothing.
    const int piece = slot < static_cast<int>(s.queue.size()) ? s.queue[static_cast<std::size_t>(slot)] : -1;
    if (piece < 0) {
        HideAndRelease();
        return;
    }
    const Piece& p = ctx_.PieceAt(piece);
    PointAt(label, p.x + kPieceTipX, p.y + kPieceTipY, piece);
}

void Tutorial::OpenHintWindow(const std::string& window, int64_t now) {
    ctx_.host.ShowModal(window);
    // If ShowModal did not bring the window to the top, game time and state are left running.
    if (ctx_.host.TopWindow() == window) {
        PauseGameTime(ctx_.session, now);
        ctx_.session.gameState = GameState::Paused;
        ctx_.hooks.Board().MarkScreenDirty();
    }
}

void Tutorial::BonusOnLastCellOfLayer(int li, int64_t now) {
    // A missing layer or one without fragments gets no bonus.
    if (li >= static_cast<int>(ctx_.session.layers.size()) || ctx_.LayerAt(li).frags.empty()) {
        return;
    }
    ctx_.hooks.Cat().PlaceBonus(li, ctx_.LayerAt(li).frags.back(), now);
}

// A lesson's star or bomb is the first queue piece made over; a piece of several cells gives
// up its other slots, since the new one needs only one.
void Tutorial::TurnFirstQueuePiece(int kind, int64_t now) {
    GameSession& s = ctx_.session;
    if (s.queue.empty() || s.queue[0] < 0) {
        return;
    }
    const int piece = s.queue[0];
    // The cell count is read before type is set to 0, since TypeOf would then report type 0's
    // count.
    const bool severalCells = ctx_.TypeOf(ctx_.PieceAt(piece)).CellCount() != 1;
    Piece& p = ctx_.PieceAt(piece);
    p.type = 0;
    p.kind = kind;
    if (severalCells) {
        // Every other slot that held this piece becomes -1, the piece moves to slot 0's position
        // and the queue is resorted to fill the freed slots.
        std::replace(s.queue.begin() + 1, s.queue.end(), piece, -1);
        const SlotPosition first = QueueSlotPosition(0);
        p.x = first.x;
        p.y = first.y;
        ResortQueue(ctx_, true, now);
    }
    ctx_.hooks.Board().MarkScreenDirty();
}

// One line per step reached, so a run of the lessons can be followed in the log.
void Tutorial::LogStep() {
    const GameSession& s = ctx_.session;
    const std::string step = "Tutorial: level " + std::to_string(s.levelNumber) + ", step " + std::to_string(s.tutorialStep);
    // The same level and step are logged only once in a row, so repeated calls at one step add no
    // lines.
    if (step != lastLogged_) {
        ctx_.host.WriteLog(step);
        lastLogged_ = step;
    }
}

void Tutorial::HideAndRelease() {
    HideTutorialHints();
    ctx_.session.queueHold = false;
}

}  // namespace gw
