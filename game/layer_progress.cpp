/*
 * Handles what happens when a layer is completely filled. CheckLevelComplete looks for an active,
 * unfinished layer whose occupied count equals its frag count and passes it to CompleteLayer.
 * CompleteLayer starts that layer's fall and then activates at most one higher layer. StartFall
 * marks the layer complete before ActivateNextLayer runs, so AllFragsUnderLayerComplete no longer
 * treats it as an unfinished support beneath higher layers. The session fields gameState,
 * fallingLayer and activatedLayer pass the result on to the timer code.
 */
#include "game/layer_progress.h"

namespace gw {

namespace {

void StartFall(GameContext& ctx, int li) {
    Layer& layer = ctx.LayerAt(li);
    layer.complete = true;
    layer.active = false;
    ctx.session.gameState = GameState::LayerFall;
    ctx.session.fallingLayer = li;
    layer.fallOffset.clear();
    layer.fallSpeed.clear();
    for (std::size_t j = 0; j < layer.pics.size(); ++j) {
        // Each picture of the layer gets one offset and one speed, in the same order as pics.
        // FallStep in level_flow lowers each offset by its speed and then raises that speed.
        layer.fallOffset.push_back(500 + ctx.random.Next(100));
        layer.fallSpeed.push_back(ctx.random.Next(15));
    }
    ctx.hooks.Cat().ClearBonuses();
    ctx.hooks.Board().StartLayerSparkle(li);
    ctx.host.PlaySound("LayerComplete.ogg");
    ctx.host.RemoveEffects("HelpHint");
}

void ActivateNextLayer(GameContext& ctx, int li) {
    const int altitude = ctx.LayerAt(li).altitude;
    for (int m = 0; m < static_cast<int>(ctx.session.layers.size()); ++m) {
        Layer& next = ctx.LayerAt(m);
        // Layers are scanned by index, not by altitude. When several layers qualify, the lowest
        // index wins, and each completion activates at most one layer.
        if (!next.active && !next.complete && next.altitude > altitude && AllFragsUnderLayerComplete(ctx.session, m)) {
            next.active = true;
            ctx.session.activatedLayer = m;
            return;
        }
    }
}

}  // namespace

void CompleteLayer(GameContext& ctx, int li) {
    StartFall(ctx, li);
    ActivateNextLayer(ctx, li);
    ctx.hooks.Board().RedrawBoardBackground();
    ctx.hooks.Board().MarkScreenDirty();
}

void CheckLevelComplete(GameContext& ctx) {
    // A layer completed here is marked complete at once, so it is not picked again. A layer that
    // an earlier iteration activated, and that is already full, completes in the same pass if its
    // index is higher.
    for (int li = 0; li < static_cast<int>(ctx.session.layers.size()); ++li) {
        const Layer& layer = ctx.LayerAt(li);
        if (layer.active && !layer.complete && layer.occupied.size() == layer.frags.size()) {
            CompleteLayer(ctx, li);
        }
    }
}

bool AllFragsUnderLayerComplete(const GameSession& s, int m) {
    const Layer& top = s.layers[static_cast<std::size_t>(m)];
    for (std::size_t k = 0; k < s.layers.size(); ++k) {
        const Layer& below = s.layers[k];
        // Only incomplete layers other than m that sit strictly lower can block. A layer at the
        // same altitude is skipped by the >= test.
        if (static_cast<int>(k) == m || below.complete || below.altitude >= top.altitude) {
            continue;
        }
        // For example, if top has frags {4, 7} and a lower incomplete layer holds frag 7, the
        // result is false.
        for (const int f : top.frags) {
            if (below.HasFrag(f)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace gw
