/*
 * Drives the timed side of the Playing state. TickGamePlayTimer runs in a fixed order: it reopens
 * the drop section, then brings a new piece when one is due, and only if that did not end the tick
 * does it run the redraw, cat and bonus, and queue timers. All deadlines live in
 * GameSession::timers, and -1 means a deadline is not set. PauseGameTime and ResumeGameTime must
 * be called in pairs. Resume shifts every deadline by the time spent paused.
 */
#include "game/gameplay_clock.h"

#include "game/piece_queue.h"

namespace gw {

namespace {

// The first level of scene 1 is the tutorial level: there, bonuses are neither born nor expired,
// and tutorial steps advance.
bool TutorialLevel(const GameSession& s) { return s.sceneNumber == 1 && s.levelNumber == 0; }

// Switching to Paused stops the Playing tick, so no more pieces arrive behind the game-over
// window.
void GameOver(GameContext& ctx) {
    ctx.host.ShowModal("WGameOver");
    ctx.host.StopAllSound();
    ctx.host.PlaySound("GameOver.ogg");
    ctx.session.gameState = GameState::Paused;
    ctx.hooks.Board().RedrawBoardBackground();
    ctx.hooks.Board().MarkScreenDirty();
}

// Returns false when the tick must end here.
bool NewPieceIfDue(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    // A short queue makes a piece due on every tick, whatever the period says.
    const bool due = now >= s.timers.nextNewPiece || IsQueueShort(s);
    // Nothing is generated after the level is finished, during demo playback, or while generation
    // is blocked; the tick then goes on normally.
    if (!due || s.levelFinished || ctx.hooks.Demo().IsDemoPlaying() || s.timers.generationBlockedUntil > now) {
        return true;
    }
    // A failed new piece means the queue is full.
    if (!NewPieceInQueue(ctx, -1, -1, kKindOrdinary, now)) {
        if (s.sceneNumber == 1 && !s.firstFullQueueWarned) {
            // The first full queue of a run in the first scene teaches instead of ending the game.
            s.firstFullQueueWarned = true;
            ctx.host.ShowWarning("WGame_HWarning4", 700, 300);
            // In place of a game over, the player gets a warning and a bomb piece in the queue.
            BombPieceInQueue(ctx, 12, now);
            ctx.host.PlaySound("Bomb.ogg");
        } else {
            GameOver(ctx);
        }
        // Either way the rest of this tick is skipped, so no timers run on this frame.
        return false;
    }
    // The next period is counted from now, not from the old deadline, so a late tick does not
    // bring a burst of pieces.
    s.timers.nextNewPiece = now + s.settings.newPiecePeriod;
    // queue.size() - 1 > 5 means at least seven slots. This advances the first tutorial step once
    // the queue has grown that far.
    if (TutorialLevel(s) && s.tutorialStep == 1 && static_cast<int>(s.queue.size()) - 1 > 5) {
        ctx.hooks.Tutorial().DoNextTutorialStep(now);
    }
    return true;
}

void RedrawTimers(GameContext& ctx, int64_t now) {
    GameTimers& t = ctx.session.timers;
    // Strictly after the deadline; the timer is cleared so each request redraws only once.
    if (t.backgroundRedraw != -1 && now > t.backgroundRedraw) {
        ctx.hooks.Board().RedrawBoardBackground();
        ctx.hooks.Board().MarkScreenDirty();
        t.backgroundRedraw = -1;
    }
    if (t.screenRefresh != -1 && now > t.screenRefresh) {
        ctx.hooks.Board().MarkScreenDirty();
        t.screenRefresh = -1;
    }
}

void CatAndBonusTimers(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    // The deadline moves only when the cat is idle, so a busy cat makes the check run again on the
    // next tick.
    if (now > s.timers.nextBonusCheck && ctx.hooks.Cat().IsCatIdle()) {
        if (!TutorialLevel(s)) {
            ctx.hooks.Cat().BornBonus(now);
        }
        // In the tutorial level no bonus is born, but the check timer still advances.
        s.timers.nextBonusCheck = now + s.params.checkBornBonusTime;
    }
    if (!TutorialLevel(s)) {
        ctx.hooks.Cat().ExpireBonuses(now);
    }
    // A cat mind is dropped 30000 ms after it was set.
    if (s.catMind != -1 && s.catMindTime != -1 && now - s.catMindTime >= 30000) {
        s.catMind = -1;
        s.catMindTime = -1;
    }
}

void RecolourQueue(GameContext& ctx) {
    const std::vector<int>& queue = ctx.session.queue;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int piece = queue[i];
        // Empty slots are skipped, and so is a piece that fills the same slot as the previous one,
        // so each piece is recoloured once.
        if (piece < 0 || (i > 0 && queue[i - 1] == piece)) {
            continue;
        }
        Piece& p = ctx.PieceAt(piece);
        if (ctx.TypeOf(p).CellCount() != 1) {
            // Multi-cell pieces get 1 plus a random draw from the context's generator.
            p.colour = 1 + ctx.random.Next(2);
        } else {
            // Single-cell pieces alternate by slot: odd indices yellow, even indices green.
            p.colour = i % 2 == 1 ? kColourYellow : kColourGreen;
        }
    }
}

void QueueTimers(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    // Once 7000 ms pass without an action, the hint hook is called on every tick, because
    // lastAction is not updated here.
    if (now - s.timers.lastAction > 7000) {
        ctx.hooks.Tutorial().MakeGameHint(now);
    }
    // While the alarm is on, its sound repeats at most once every 1000 ms.
    if (s.alarmOn && now >= s.timers.nextAlarm) {
        ctx.host.PlaySound("Alert.ogg");
        s.timers.nextAlarm = now + 1000;
    }
    if (s.timers.recolourTime != -1 && now > s.timers.recolourTime) {
        RecolourQueue(ctx);
        s.timers.recolourTime = -1;
    }
}

}  // namespace

// Empty tail slots are counted separately along the even and the odd indices, walking back by two
// from the end of each. Example: ten slots (last 9) where slots 9, 8 and 6 are empty and slots 7
// and 4 are filled. The odd run has one empty slot and the even run has two, so the tail is 3.
// Since 9 < 9 is false, the queue is not short. An empty queue gives -1 < 6, so it is short.
bool IsQueueShort(const GameSession& s) {
    const int last = static_cast<int>(s.queue.size()) - 1;
    int emptyTail = 0;
    for (int parity = 0; parity < 2; ++parity) {
        int i = last;
        if (i >= 0 && i % 2 != parity) {
            --i;
        }
        for (; i >= 0 && s.queue[static_cast<std::size_t>(i)] == -1; i -= 2) {
            ++emptyTail;
        }
    }
    return last < emptyTail + 6;
}

void TickGamePlayTimer(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    // Reopening also gives the drop section's effect a new 800 ms particle lifetime.
    if (s.dropSection.closed && now > s.dropSection.reopenTime) {
        s.dropSection.closed = false;
        ctx.host.SetEffectMaxLifetime("efDropSection.xml", 800);
    }
    // A game over or a full-queue warning ends the tick before the remaining timers.
    if (!NewPieceIfDue(ctx, now)) {
        return;
    }
    RedrawTimers(ctx, now);
    CatAndBonusTimers(ctx, now);
    QueueTimers(ctx, now);
}

void GenerateFishNow(GameContext& ctx, int64_t now) {
    // The period restarts only when a piece was actually added; a full queue leaves the deadline
    // as it was.
    if (NewPieceInQueue(ctx, -1, -1, kKindOrdinary, now)) {
        ctx.session.timers.nextNewPiece = now + ctx.session.settings.newPiecePeriod;
    }
}

void PauseGameTime(GameSession& s, int64_t now) {
    // A second pause keeps the first pause time, so nested pauses are not counted twice.
    if (s.timers.pausedAt == -1) {
        s.timers.pausedAt = now;
    }
}

namespace {

// A deadline that is not set (-1) stays unset.
void Shift(int64_t& deadline, int64_t by) {
    if (deadline != -1) {
        deadline += by;
    }
}

}  // namespace

// Every running deadline moves on by the paused time, so after a pause the level goes on
// exactly where it stopped: no piece arrives at once, the drop section does not reopen early,
// the progress bar does not jump, pieces finish sliding into the queue.
void ResumeGameTime(GameSession& s, int64_t now) {
    if (s.timers.pausedAt == -1) {
        return;
    }
    // Example: paused at 10000 and resumed at 13000 moves a nextNewPiece of 11000 to 14000.
    const int64_t paused = now - s.timers.pausedAt;
    s.timers.pausedAt = -1;
    GameTimers& t = s.timers;
    for (int64_t* deadline : {&t.nextNewPiece, &t.generationBlockedUntil, &t.nextBonusCheck, &t.lastAction,
                              &t.nextAlarm, &t.recolourTime, &t.backgroundRedraw, &t.screenRefresh, &t.nextFallStep,
                              &t.settleTime, &t.nextRevealStep, &t.introEnd, &t.nextSceneStep, &t.levelStart,
                              &s.dropSection.reopenTime, &s.dropSection.acceleratedUntil, &s.catMindTime}) {
        Shift(*deadline, paused);
    }
    // Each piece's contact time moves too, so pieces finish sliding into the queue instead of
    // jumping.
    for (Piece& piece : s.pieces) {
        Shift(piece.contactTime, paused);
    }
}

}  // namespace gw
