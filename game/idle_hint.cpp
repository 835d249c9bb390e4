#include "game/idle_hint.h"

#include "game/piece_queue.h"
#include "game/placement.h"

namespace gw {

namespace {

// The arrows sit a little above the cell and the piece they show.
constexpr int kArrowX = 25;
constexpr int kArrowY = -5;

void StartArrow(GameContext& ctx, int x, int y) {
    EffectRequest arrow;
    arrow.name = "HelpHint";
    arrow.file = "efArrowPrompt.xml";
    arrow.x = x;
    arrow.y = y;
    ctx.host.StartEffect(arrow);
}

// The first free cell of the layer that accepts the one-cell type, or -1.
int AcceptingCell(GameContext& ctx, int li, int type) {
    const Layer& layer = ctx.LayerAt(li);
    const int simple = ctx.geo.pieceTypes[static_cast<std::size_t>(type)].cells[0].simpleType;
    for (const int frag : layer.frags) {
        if (!layer.IsOccupied(frag) && InspectConnects(ctx, frag, simple, false, li)) {
            return frag;
        }
    }
    return -1;
}

// The types to try for a one-cell piece: its own, or its other rotations in chain order.
std::vector<int> TypesToTry(const GameContext& ctx, int type, bool turned) {
    if (!turned) {
        return {type};
    }
    std::vector<int> cycle = RotationCycle(ctx, type);
    if (!cycle.empty()) {
        cycle.erase(cycle.begin());
    }
    return cycle;
}

std::optional<GameHint> Search(GameContext& ctx, bool turned) {
    GameSession& s = ctx.session;
    for (int li = 0; li < static_cast<int>(s.layers.size()); ++li) {
        if (!ctx.LayerAt(li).active) {
            continue;
        }
        for (const int piece : s.queue) {
            if (piece < 0) {
                continue;
            }
            const Piece& p = ctx.PieceAt(piece);
            if (p.kind != kKindOrdinary) {
                s.helpWanted = false;
                continue;
            }
            if (ctx.TypeOf(p).CellCount() != 1) {
                continue;
            }
            for (const int type : TypesToTry(ctx, p.type, turned)) {
                if (const int frag = AcceptingCell(ctx, li, type); frag >= 0) {
                    return GameHint{li, frag, piece, turned};
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<GameHint> FindGameHint(GameContext& ctx) {
    GameSession& s = ctx.session;
    // The search is no placement attempt: the conflict the player last ran into stays.
    const int conflict = s.lastConflictBorder;
    s.helpWanted = true;
    std::optional<GameHint> hint = Search(ctx, false);
    if (!hint) {
        hint = Search(ctx, true);
    }
    if (hint) {
        s.helpWanted = false;
    }
    s.lastConflictBorder = conflict;
    return hint;
}

void ShowIdleArrows(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    const std::optional<GameHint> hint = FindGameHint(ctx);
    if (!hint) {
        s.timers.lastAction = now + 1000;
        return;
    }
    // Without hints, or while a lesson points elsewhere, the search only serves the helping
    // piece generator.
    if (!s.hintsOff && !s.queueHold) {
        const Layer& layer = ctx.LayerAt(hint->layer);
        StartArrow(ctx, ctx.geo.RefX(hint->frag) + kArrowX,
                   ctx.geo.RefY(hint->frag) - kAltitudeStep * layer.altitude + kArrowY);
        const Piece& p = ctx.PieceAt(hint->piece);
        StartArrow(ctx, p.x + kArrowX, p.y + kArrowY);
    }
    s.timers.lastAction = now + 10000;
}

}  // namespace gw
