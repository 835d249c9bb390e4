/*
 * Empties the session in place so a level can be set up afresh: pieces, queue, hand, layers and
 * the level's settings are cleared, the host drops its level effects and timed sounds, and the cat
 * drops its bonuses.
 */
#include "game/level_reset.h"

namespace gw {

void ClearLevel(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    s.pieces.clear();
    s.queue.clear();
    s.hand = -1;
    s.lastConflictBorder = -1;
    s.dropSection = DropSection{};
    ctx.host.ClearLevelEffects();
    ctx.host.ClearTimedSounds();
    s.queueHold = false;
    s.settings.backPicture.clear();
    s.settings.backOffset = 0;
    s.settings.pictureMap.clear();
    s.settings.effects.clear();
    s.layers.clear();
    ctx.hooks.Cat().ClearBonuses();
    // Sized, not cleared: one zero per piece type plus two more slots, so later indexing by type
    // stays in range.
    s.settings.pieceWeights.assign(static_cast<std::size_t>(ctx.geo.TypeCount() + 2), 0);
    s.settings.colorWeights.clear();
    s.settings.bonusWeights.clear();
    s.scrollDirection = 1;
    s.activatedLayer = -1;
    s.fallingLayer = -1;
    s.revealCounter = -1;
    s.catMind = -1;
    s.catMindTime = -1;
    s.timers.settleTime = -1;
    s.levelFinished = false;
    s.timers.generationBlockedUntil = -1;
    s.timers.recolourTime = -1;
    s.alarmOn = false;
    // Only levelStart takes `now`; every other level timer becomes -1, the session's mark for an
    // unset time.
    s.timers.levelStart = now;
    s.piecesPlaced = 0;
    s.piecesThrown = 0;
}

}  // namespace gw
