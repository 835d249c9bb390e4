/*
 * Places the held piece on the board layers and takes pieces back. CanPutPiece probes each cell of
 * the piece around the mouse on every active layer, using InspectConnects to check each frag's
 * borders against its neighbours. PutPiece then records the cells in the layer's three parallel
 * occupied vectors (frag, simple type, piece) and adds the score. Groups of three or more
 * same-coloured pieces are found by a flood fill over connects and earn a bonus. NeededSignature
 * works out which simple type a free frag needs from the neighbours that open toward it.
 */
#include "game/placement.h"

#include <algorithm>

#include "game/layer_progress.h"
#include "game/piece_queue.h"

namespace gw {

namespace {

struct ProbeOffset {
    int dx;
    int dy;
};

// A one-cell piece is probed at the mouse point itself. For a larger piece, cell k uses offset k:
// the first is kFirstCellProbeDy down, then 27 px left, 27 px right and 23 px down.
ProbeOffset CellProbe(int cellCount, int k) {
    static constexpr ProbeOffset kOffsets[] = {{0, kFirstCellProbeDy}, {-27, 0}, {27, 0}, {0, 23}};
    if (cellCount == 1) {
        return {0, 0};
    }
    // Pieces have at most four cells; a fifth would repeat the fourth probe and be refused.
    return kOffsets[std::min(k, 4) - 1];
}

// Warnings are shown only in scene 1, 23 px above the mouse.
void Warn(GameContext& ctx, bool show, const char* hint) {
    if (show && ctx.session.sceneNumber == 1) {
        ctx.host.ShowWarning(hint, ctx.session.mouseX, ctx.session.mouseY - 23);
    }
}

enum class ProbeResult { kOk, kRefused, kAbandon };

// kAbandon ends the layer at once: no frag there, a taken frag, or a border conflict the cell
// cannot account for. kRefused still records the frag, so the later cells are probed and can warn,
// but TryLayer then rejects the layer.
ProbeResult ProbeCell(GameContext& ctx, int li, const PieceCell& cell, ProbeOffset off, PutTarget& t) {
    const Layer& layer = ctx.LayerAt(li);
    const int f = FindFragAt(ctx.geo, layer, ctx.session.mouseX + off.dx,
                             ctx.session.mouseY + off.dy + kAltitudeStep * layer.altitude);
    if (f < 0 || layer.IsOccupied(f)) {
        return ProbeResult::kAbandon;
    }
    ProbeResult result = ProbeResult::kOk;
    // Two cells of one piece landing on the same frag refuse the layer.
    if (std::find(t.frags.begin(), t.frags.end(), f) != t.frags.end()) {
        result = ProbeResult::kRefused;
    }
    if (!InspectConnects(ctx, f, cell.simpleType, true, li)) {
        result = ProbeResult::kRefused;
        const int border = ctx.session.lastConflictBorder;
        const auto& inner = cell.connectedBorders;
        // A conflict on one of the cell's own connected borders is cleared and left as a refusal.
        // A conflict on any other border abandons the layer. A failure with no recorded border
        // stays a refusal.
        if (border != -1 && std::find(inner.begin(), inner.end(), border) != inner.end()) {
            ctx.session.lastConflictBorder = -1;
        } else if (border != -1) {
            return ProbeResult::kAbandon;
        }
    }
    // The target corner is the smallest reference x and y over the probed frags, starting from
    // 10000.
    t.x = std::min(t.x, ctx.geo.RefX(f));
    t.y = std::min(t.y, ctx.geo.RefY(f));
    t.frags.push_back(f);
    return result;
}

std::optional<PutTarget> TryLayer(GameContext& ctx, int li, const PieceType& type) {
    PutTarget t{li, {}, 10000, 10000};
    bool ok = true;
    for (int k = 1; k <= type.CellCount(); ++k) {
        const ProbeOffset off = CellProbe(type.CellCount(), k);
        const ProbeResult r = ProbeCell(ctx, li, type.cells[static_cast<std::size_t>(k - 1)], off, t);
        if (r == ProbeResult::kAbandon) {
            return std::nullopt;
        }
        ok = ok && r == ProbeResult::kOk;
    }
    if (!ok) {
        return std::nullopt;
    }
    return t;
}

// Calls visit(own half, other half) for every connect half that belongs to the frag.
void ForEachNeighbour(const BoardGeometry& geo, int frag, auto&& visit) {
    for (const Connect& c : geo.connects) {
        for (int h = 0; h < 2; ++h) {
            if (c.half[h].frag == frag) {
                visit(c.half[h], c.half[1 - h]);
            }
        }
    }
}

// Walks backwards so that erasing does not shift entries not yet visited. All three parallel
// vectors lose the same index, which removes every cell of the piece.
void RemovePieceFromLayer(Layer& layer, int piece) {
    for (std::size_t i = layer.occupiedPieces.size(); i-- > 0;) {
        if (layer.occupiedPieces[i] == piece) {
            const auto at = static_cast<std::ptrdiff_t>(i);
            layer.occupied.erase(layer.occupied.begin() + at);
            layer.occupiedTypes.erase(layer.occupiedTypes.begin() + at);
            layer.occupiedPieces.erase(layer.occupiedPieces.begin() + at);
        }
    }
}

void PayColourBonus(GameContext& ctx, int li, const std::vector<int>& group, int colour) {
    const Layer& layer = ctx.LayerAt(li);
    for (const int piece : group) {
        // Group pieces are reset to Normal, so the same pieces cannot form a bonus group again.
        ctx.PieceAt(piece).colour = kColourNormal;
    }
    const auto plate = ctx.host.PictureSizeOf("CubicPlate0.png").value_or(PicSize{});
    for (const int f : layer.frags) {
        const int at = layer.OccupiedIndex(f);
        if (at < 0 || std::find(group.begin(), group.end(), layer.occupiedPieces[static_cast<std::size_t>(at)]) == group.end()) {
            continue;
        }
        EffectRequest e;
        e.name = "ColorBonus";
        e.file = colour == kColourYellow ? "efColorBonus1.xml" : "efColorBonus2.xml";
        e.picture = "CubicPlateColor" + ColourSuffix(ctx.session, colour) + ".png";
        // Each effect is centred on a CubicPlate0 picture over a frag that holds a group piece,
        // raised by the layer's altitude.
        e.x = ctx.geo.RefX(f) + plate.w / 2;
        e.y = ctx.geo.RefY(f) - kAltitudeStep * layer.altitude + plate.h / 2;
        ctx.host.StartEffect(e);
    }
    const int n = static_cast<int>(group.size());
    EffectRequest score;
    score.name = "ScoreColorUp";
    // The file depends on group size: 3 pieces give efColorBonusScore1 and 9 or more give
    // efColorBonusScore7. The score rises by 50 per piece while the floating text always reads
    // +50.
    score.file = "efColorBonusScore" + std::to_string(std::min(n - 2, 7)) + ".xml";
    score.text = "+50";
    score.font = "ArtistikDigits";
    score.x = ctx.session.mouseX;
    score.y = ctx.session.mouseY;
    ctx.host.StartEffect(score);
    ctx.session.totalScore += 50 * n;
    ctx.ShowScore();
    ctx.host.PlaySound("ColorBonus.ogg");
}

void AfterBoardChange(GameContext& ctx, int layer, int64_t now) {
    ctx.hooks.Board().RecomputeLights(layer);
    ctx.hooks.Board().RedrawBoardBackground();
    ctx.hooks.Board().MarkScreenDirty();
    // Shared tail of putting and taking a piece: the changed layer's lights, the background and
    // the screen are refreshed, and lastAction is set to now.
    ctx.session.timers.lastAction = now;
}

}  // namespace

bool OpensThrough(const std::string& name, int border) {
    // Open borders are the digit characters of a simple type's name: "136" opens through borders
    // 1, 3 and 6, and borders outside 1 to 9 are never open.
    return border >= 1 && border <= 9 && name.find(static_cast<char>('0' + border)) != std::string::npos;
}

// For example, two cells whose simple types are named "13" and "2" give 2 × (2 + 1) = 6.
int PieceWeight(const BoardGeometry& geo, int type) {
    const PieceType& t = geo.pieceTypes[static_cast<std::size_t>(type)];
    int letters = 0;
    for (const PieceCell& c : t.cells) {
        letters += static_cast<int>(geo.simpleTypes[static_cast<std::size_t>(c.simpleType)].name.size());
    }
    return t.CellCount() * letters;
}

int FindFragAt(const BoardGeometry& geo, const Layer& layer, int x, int y) {
    // The hit test reads x as an unsigned 16-bit value, so points left of the screen wrap away.
    const int ux = static_cast<uint16_t>(x);
    for (const int f : layer.frags) {
        const int top = geo.RefY(f);
        // A frag matches when its reference top lies less than 60 px above y and the geometry's
        // shape contains the point; the first match in layer order wins.
        if (top < y && top + 60 > y && geo.Contains(f, ux, y)) {
            return f;
        }
    }
    return -1;
}

std::optional<PutTarget> CanPutPiece(GameContext& ctx, int piece) {
    const PieceType& type = ctx.TypeOf(ctx.PieceAt(piece));
    // Active layers are tried in index order, and the first that accepts the whole piece is used.
    for (int li = 0; li < static_cast<int>(ctx.session.layers.size()); ++li) {
        if (!ctx.LayerAt(li).active) {
            continue;
        }
        if (auto t = TryLayer(ctx, li, type)) {
            return t;
        }
    }
    return std::nullopt;
}

// Resets lastConflictBorder to -1, and records this frag's border there when it opens toward an
// occupied neighbour that is closed on its side; ProbeCell reads it right after the call.
bool InspectConnects(GameContext& ctx, int frag, int simpleType, bool showWarnings, int li) {
    const Layer& layer = ctx.LayerAt(li);
    const std::string& name = ctx.Simple(simpleType).name;
    ctx.session.lastConflictBorder = -1;
    std::vector<int> borders;
    for (const Connect& c : ctx.geo.connects) {
        for (int h = 0; h < 2; ++h) {
            if (c.half[h].frag != frag) {
                continue;
            }
            const ConnectHalf& mine = c.half[h];
            const ConnectHalf& other = c.half[1 - h];
            borders.push_back(mine.border);
            const int at = layer.OccupiedIndex(other.frag);
            const bool open = OpensThrough(name, mine.border);
            // A free frag of this layer imposes nothing. A neighbour frag outside the layer acts
            // as a wall, so opening toward it fails with warning 2.
            if (at < 0 && layer.HasFrag(other.frag)) {
                continue;
            }
            if (at < 0) {
                if (open) {
                    Warn(ctx, showWarnings, "WGame_HWarning2");
                    return false;
                }
                continue;
            }
            const int otherType = layer.occupiedTypes[static_cast<std::size_t>(at)];
            const bool otherOpen = OpensThrough(ctx.Simple(otherType).name, other.border);
            // Both sides of a connect must agree; a closed side facing an open neighbour also
            // fails, but records no border.
            if (open != otherOpen) {
                if (open) {
                    ctx.session.lastConflictBorder = mine.border;
                }
                Warn(ctx, showWarnings, "WGame_HWarning1");
                return false;
            }
        }
    }
    // Name "0" opens nothing. Any other name must have a connect of this frag for each of its
    // digits, or warning 1 is shown.
    if (name == "0") {
        return true;
    }
    for (const char d : name) {
        if (std::find(borders.begin(), borders.end(), d - '0') == borders.end()) {
            Warn(ctx, showWarnings, "WGame_HWarning1");
            return false;
        }
    }
    return true;
}

bool PutPiece(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    // Stars are refused here.
    if (s.hand < 0 || ctx.PieceAt(s.hand).kind == kKindStar) {
        return false;
    }
    const auto target = CanPutPiece(ctx, s.hand);
    if (!target) {
        // When no layer fits, a click on the idle cat starts its action instead of the error
        // sound.
        if (ctx.hooks.Cat().IsCatIdle() && s.InCatRect(s.mouseX, s.mouseY)) {
            ctx.hooks.Cat().MakeCatMind(now);
        } else {
            ctx.host.PlaySound("Error.ogg");
        }
        return false;
    }
    if (s.sceneNumber == 1 && s.levelNumber == 0 && s.tutorialStep < 6) {
        ++s.tutorialStep;
    }
    const int piece = s.hand;
    Piece& p = ctx.PieceAt(piece);
    p.x = target->x;
    p.y = target->y;
    p.state = kStateBoard;
    const PieceType& type = ctx.TypeOf(p);
    Layer& layer = ctx.LayerAt(target->layer);
    // The target frags are in cell order, so frag k is recorded with the simple type of cell k.
    for (std::size_t k = 0; k < target->frags.size(); ++k) {
        layer.AppendOccupied(target->frags[k], type.cells[k].simpleType, piece);
        ctx.hooks.Cat().CheckBonusPresent(target->layer, target->frags[k], now);
    }
    // The colour check starts from the first cell's frag; the fill reaches the piece's other cells
    // only through connects.
    CheckColorPiece(ctx, target->layer, target->frags.front());
    const int w = PieceWeight(ctx.geo, p.type);
    s.totalScore += w;
    s.levelScore += w;
    ctx.ShowScore();
    ctx.host.PlaySound(type.CellCount() != 1 ? "PutBigFishka.ogg" : "PutFishka.ogg");
    s.hand = -1;
    ++s.piecesPlaced;
    CheckLevelComplete(ctx);
    AfterBoardChange(ctx, target->layer, now);
    ctx.host.RemoveEffects("HelpHint");
    return true;
}

void TakePieceFromLevel(GameContext& ctx, int x, int y, int64_t now) {
    GameSession& s = ctx.session;
    // Nothing is taken while a piece is held, nor in scene 1 level 0 until its first layer is
    // complete.
    if (s.hand >= 0 || (s.sceneNumber == 1 && s.levelNumber == 0 && !s.layers.empty() && !s.layers[0].complete)) {
        return;
    }
    for (int li = 0; li < static_cast<int>(s.layers.size()); ++li) {
        Layer& layer = ctx.LayerAt(li);
        const int f = layer.active ? FindFragAt(ctx.geo, layer, x, y + kAltitudeStep * layer.altitude) : -1;
        if (f < 0) {
            continue;
        }
        const int at = layer.OccupiedIndex(f);
        // The first active layer with a frag under the point decides; if that frag is empty the
        // click does nothing, even when a later layer has a piece there.
        if (at < 0) {
            return;
        }
        const int piece = layer.occupiedPieces[static_cast<std::size_t>(at)];
        RemovePieceFromLayer(layer, piece);
        Piece& p = ctx.PieceAt(piece);
        p.state = kStateHand;
        // The piece is centred on the mouse using its base picture's size, and the score its type
        // earned when it was put is taken back.
        const auto size = ctx.host.PictureSizeOf(ctx.TypeOf(p).image + ".png").value_or(PicSize{});
        p.x = s.mouseX - size.w / 2;
        p.y = s.mouseY - size.h / 2;
        s.hand = piece;
        ctx.host.PlaySound("GetFishka.ogg");
        const int w = PieceWeight(ctx.geo, p.type);
        s.totalScore -= w;
        s.levelScore -= w;
        ctx.ShowScore();
        AfterBoardChange(ctx, li, now);
        return;
    }
}

void DeletePiece(GameSession& s, int piece) {
    if (piece < 0 || piece >= static_cast<int>(s.pieces.size())) {
        return;
    }
    s.pieces.erase(s.pieces.begin() + piece);
    // Erasing shifts later pieces down by one, so every stored index above the deleted one (the
    // hand, queue slots and occupied pieces) is lowered to match.
    const auto lower = [piece](int& n) {
        if (n > piece) {
            --n;
        }
    };
    lower(s.hand);
    std::for_each(s.queue.begin(), s.queue.end(), lower);
    for (Layer& layer : s.layers) {
        std::for_each(layer.occupiedPieces.begin(), layer.occupiedPieces.end(), lower);
    }
}

void CheckColorPiece(GameContext& ctx, int li, int frag) {
    const Layer& layer = ctx.LayerAt(li);
    const int at = layer.OccupiedIndex(frag);
    if (at < 0) {
        return;
    }
    const int colour = ctx.PieceAt(layer.occupiedPieces[static_cast<std::size_t>(at)]).colour;
    if (colour == kColourNormal) {
        return;
    }
    // Flood fill over connects: it spreads only through occupied neighbours whose piece has the
    // same colour, collecting each piece once. Normal pieces start no fill.
    std::vector<int> visited{frag};
    std::vector<int> group{layer.occupiedPieces[static_cast<std::size_t>(at)]};
    std::vector<int> todo{frag};
    while (!todo.empty()) {
        const int x = todo.back();
        todo.pop_back();
        ForEachNeighbour(ctx.geo, x, [&](const ConnectHalf&, const ConnectHalf& other) {
            if (std::find(visited.begin(), visited.end(), other.frag) != visited.end()) {
                return;
            }
            visited.push_back(other.frag);
            const int q = layer.OccupiedIndex(other.frag);
            if (q < 0) {
                return;
            }
            const int piece = layer.occupiedPieces[static_cast<std::size_t>(q)];
            if (ctx.PieceAt(piece).colour != colour) {
                return;
            }
            if (std::find(group.begin(), group.end(), piece) == group.end()) {
                group.push_back(piece);
            }
            todo.push_back(other.frag);
        });
    }
    if (group.size() >= 3) {
        PayColourBonus(ctx, li, group, colour);
    }
}

std::string NeededSignature(const BoardGeometry& geo, const Layer& layer, int frag) {
    bool needed[7] = {};
    // Marks each border 1 to 6 of the frag that faces an occupied neighbour opening toward it.
    // Neighbours opening on this frag's borders 4 and 2 give "24", and no marks give "0".
    ForEachNeighbour(geo, frag, [&](const ConnectHalf& mine, const ConnectHalf& other) {
        const int at = layer.OccupiedIndex(other.frag);
        if (at < 0) {
            return;
        }
        const std::string& name = geo.simpleTypes[static_cast<std::size_t>(layer.occupiedTypes[static_cast<std::size_t>(at)])].name;
        if (OpensThrough(name, other.border) && mine.border <= 6) {
            needed[mine.border] = true;
        }
    });
    std::string signature;
    for (int b = 1; b <= 6; ++b) {
        if (needed[b]) {
            signature += static_cast<char>('0' + b);
        }
    }
    return signature.empty() ? "0" : signature;
}

int NeededFishInLayerFrag(const BoardGeometry& geo, const Layer& layer, int frag) {
    // An occupied frag needs nothing; otherwise the signature is looked up as a simple type name.
    if (layer.IsOccupied(frag)) {
        return -1;
    }
    return geo.SimpleTypeByName(NeededSignature(geo, layer, frag));
}

}  // namespace gw
