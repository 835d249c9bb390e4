/*
 * Hands effect requests to the host and returns at once, without waiting for them. One pair slides
 * the queue backdrop and the drop section between two fixed points, in or out. The other puts one
 * sparkle on each distinct piece lying on a layer, centred on the piece's picture and lifted by
 * the layer's altitude.
 */
#include "game/board_effects.h"

#include <set>

#include "game/piece_queue.h"

namespace gw {

namespace {

// The picture file name is also used as the effect's name.
void Slide(GameContext& ctx, const char* picture, const char* path) {
    EffectRequest e;
    e.name = picture;
    e.picture = picture;
    e.pathScript = path;
    ctx.host.StartEffect(e);
}

}  // namespace

void StartPlayElementsEffect(GameContext& ctx, bool in) {
    if (in) {
        // Sliding in and sliding out use the same two points in opposite order.
        Slide(ctx, "Stack.png", "Set Linear; Set Timing 1; Path (970,399) (629,399); Ending Stop;");
        Slide(ctx, "DropSection.png", "Set Linear; Set Timing 1; Path (862,650) (737,550); Ending Stop;");
        return;
    }
    Slide(ctx, "Stack.png", "Set Linear; Set Timing 1; Path (629,399) (970,399); Ending Stop;");
    Slide(ctx, "DropSection.png", "Set Linear; Set Timing 1; Path (737,550) (862,650); Ending Stop;");
    // Only leaving removes the effects named "AccelerateDP".
    ctx.host.RemoveEffects("AccelerateDP");
}

void CreateLayerSparkleFishEffect(GameContext& ctx, int li) {
    // A layer number out of range does nothing.
    if (li < 0 || li >= static_cast<int>(ctx.session.layers.size())) {
        return;
    }
    const Layer& layer = ctx.LayerAt(li);
    // A piece covering several frags is listed once for each of them; the set makes it sparkle
    // only once, and piece numbers out of range are skipped.
    std::set<int> done;
    for (const int piece : layer.occupiedPieces) {
        if (piece < 0 || piece >= static_cast<int>(ctx.session.pieces.size()) || !done.insert(piece).second) {
            continue;
        }
        const Piece& p = ctx.PieceAt(piece);
        EffectRequest e;
        e.name = "SparkleLayer";
        e.file = "efSparkle.xml";
        e.picture = PiecePicture(ctx, piece);
        // With no known size the picture counts as zero by zero, so the sparkle sits at the
        // piece's own x and y.
        const PicSize size = ctx.host.PictureSizeOf(e.picture).value_or(PicSize{});
        e.x = p.x + size.w / 2;
        // Altitude lifts the sparkle by kAltitudeStep per step, so altitude 2 moves it 50 pixels
        // up.
        e.y = p.y + size.h / 2 - kAltitudeStep * layer.altitude;
        ctx.host.StartEffect(e);
    }
}

}  // namespace gw
