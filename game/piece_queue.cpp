#include "game/piece_queue.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/kel_exception.h"
#include "game/placement.h"
#include "game/weighted_random.h"

namespace gw {

namespace {

int CellsOf(const GameContext& ctx, int piece) {
    return ctx.geo.fishkaTypes[static_cast<std::size_t>(ctx.s.pieces[static_cast<std::size_t>(piece)].type)].CellCount();
}

int SlotOf(const GameSession& s, int piece) {
    const auto it = std::find(s.steck.begin(), s.steck.end(), piece);
    return it == s.steck.end() ? -1 : static_cast<int>(it - s.steck.begin());
}

// Slot position of a piece's first slot, shifted for multi-cell pieces.
SlotPosition PiecePosition(const GameContext& ctx, int piece, int slot) {
    SlotPosition p = SteckSlotPosition(slot);
    if (CellsOf(ctx, piece) != 1) {
        p.x -= kBigPieceShiftX;
        p.y -= kBigPieceShiftY;
    }
    return p;
}

std::string MovePath(int x1, int y1, int x2, int y2, const char* timing) {
    return "Set Linear; Set Timing " + std::string(timing) + "; Path (" + std::to_string(x1) + "," + std::to_string(y1) +
           ") (" + std::to_string(x2) + "," + std::to_string(y2) + "); Ending Stop;";
}

}  // namespace

std::vector<int> SteckDrawWeights(const GameContext& ctx) {
    std::vector<int> scratch = ctx.s.settings.fishkaWeights;
    std::set<int> met;
    for (const int piece : ctx.s.steck) {
        if (piece < 0) {
            continue;
        }
        const int type = ctx.s.pieces[static_cast<std::size_t>(piece)].type;
        if (!met.insert(type).second || static_cast<std::size_t>(type) >= scratch.size()) {
            continue;
        }
        int& w = scratch[static_cast<std::size_t>(type)];
        if (w > 0) {
            w = static_cast<int>(std::nearbyint(w * 0.7));
        }
    }
    return scratch;
}

namespace {

void ChooseType(GameContext& ctx, Fishka& p, int type, int kind) {
    if (type >= 0) {
        if (type >= ctx.geo.TypeCount()) {
            throw KelException("Piece type " + std::to_string(type) + " does not exist!");
        }
        p.type = type;
        p.kind = kind;
        return;
    }
    const int drawn = WeightedRandom(ctx.random, SteckDrawWeights(ctx));
    p.type = drawn < ctx.geo.TypeCount() ? drawn : 0;
    if (drawn == ctx.geo.TypeCount()) {
        p.kind = kKindStar;
    } else if (drawn == ctx.geo.TypeCount() + 1) {
        p.kind = kKindBomb;
        p.colour = kColourNormal;
    }
}

void PlaceInSteck(GameContext& ctx, int piece, int64_t now) {
    std::vector<int>& steck = ctx.s.steck;
    Fishka& p = ctx.Piece(piece);
    if (CellsOf(ctx, piece) == 1) {
        int candidate = -1;
        for (int i = static_cast<int>(steck.size()) - 1; i >= 0; --i) {
            if (i % 2 == 1) {
                if (steck[static_cast<std::size_t>(i)] != -1) {
                    break;
                }
                candidate = i;
            }
        }
        if (candidate >= 0) {
            steck[static_cast<std::size_t>(candidate)] = piece;
        } else {
            steck.push_back(piece);
        }
        ResortSteck(ctx, false, now);
        const SlotPosition pos = SteckSlotPosition(SlotOf(ctx.s, piece));
        p.x = pos.x;
        p.y = pos.y;
        return;
    }
    if (steck.size() % 2 == 1) {
        steck.push_back(-1);
    }
    const SlotPosition pos = SteckSlotPosition(static_cast<int>(steck.size()));
    p.x = pos.x - kBigPieceShiftX;
    p.y = pos.y - kBigPieceShiftY;
    steck.insert(steck.end(), 4, piece);
}

void StartArrival(GameContext& ctx, int piece) {
    const Fishka& p = ctx.Piece(piece);
    EffectRequest e;
    e.name = "FishkaMove";
    e.file = p.kind == kKindBomb ? "efBombMove.xml" : "efMove.xml";
    e.picture = PiecePicture(ctx, piece);
    const PicSize size = ctx.host.PictureSizeOf(e.picture).value_or(PicSize{});
    const int cx = p.x + size.w / 2;
    const int cy = p.y + size.h / 2;
    e.pathScript = MovePath(cx + 200, cy - 184, cx, cy, "0.3");
    ctx.host.StartEffect(e);
}

bool SlidePiece(GameContext& ctx, int piece, int slot, int64_t now) {
    Fishka& p = ctx.Piece(piece);
    const SlotPosition to = PiecePosition(ctx, piece, slot);
    if (now <= p.contactTime || (p.x == to.x && p.y == to.y)) {
        return false;
    }
    p.contactTime = now + 300;
    EffectRequest e;
    e.name = "FishkaMove";
    e.file = "efMove.xml";
    e.picture = PiecePicture(ctx, piece);
    const PicSize size = ctx.host.PictureSizeOf(e.picture).value_or(PicSize{});
    e.pathScript = MovePath(p.x + size.w / 2, p.y + size.h / 2, to.x + size.w / 2, to.y + size.h / 2, "0.3 ");
    ctx.host.StartEffect(e);
    p.x = to.x;
    p.y = to.y;
    return true;
}

void CreateMoveSteckEffect(GameContext& ctx, int64_t now) {
    bool moved = false;
    const std::vector<int>& steck = ctx.s.steck;
    for (std::size_t i = 0; i < steck.size();) {
        const int piece = steck[i];
        if (piece < 0) {
            ++i;
            continue;
        }
        moved = SlidePiece(ctx, piece, static_cast<int>(i), now) || moved;
        i += static_cast<std::size_t>(std::max(1, CellsOf(ctx, piece)));
    }
    if (moved) {
        ctx.host.PlaySound("FishkaContact.ogg");
        ctx.host.RemoveEffects("HelpHint");
    }
}

bool OneCellAt(const GameContext& ctx, std::size_t slot) {
    const int piece = ctx.s.steck[slot];
    return piece >= 0 && CellsOf(ctx, piece) == 1;
}

void DropGaps(GameContext& ctx) {
    std::vector<int>& steck = ctx.s.steck;
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t i = 0; i + 2 < steck.size(); ++i) {
            if (steck[i] == -1 && OneCellAt(ctx, i + 2)) {
                steck[i] = steck[i + 2];
                steck[i + 2] = -1;
                moved = true;
            }
        }
    }
}

void TrimEmptySlots(GameContext& ctx) {
    std::vector<int>& steck = ctx.s.steck;
    for (std::size_t i = steck.size(); i-- > 0;) {
        if (i >= steck.size() || steck[i] != -1) {
            continue;
        }
        const bool nextToLast = i + 2 == steck.size();
        if (i + 2 < steck.size() && !OneCellAt(ctx, i + 2)) {
            if (i % 2 == 0 && steck[i + 1] == -1) {
                steck.erase(steck.begin() + static_cast<std::ptrdiff_t>(i), steck.begin() + static_cast<std::ptrdiff_t>(i) + 2);
                ++i;  // examine the same slot again
            }
        } else if (!nextToLast) {
            steck.erase(steck.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The rotation cycle of a type, bounded so that a chain that never comes back cannot hang.
std::vector<int> RotationCycle(const GameContext& ctx, int type) {
    std::vector<int> cycle{type};
    int current = type;
    for (int step = 0; step < ctx.geo.TypeCount(); ++step) {
        const int next = ctx.geo.FishkaTypeByName(ctx.geo.fishkaTypes[static_cast<std::size_t>(current)].nextRotateName);
        if (next < 0) {
            return {};
        }
        if (next == type) {
            break;
        }
        cycle.push_back(next);
        current = next;
    }
    return cycle;
}

}  // namespace

SlotPosition SteckSlotPosition(int slot) {
    const int r = slot % 2;
    const int j = slot / 2;
    return {520 - 31 * r + 31 * j, 540 - 25 * r - 25 * j};
}

bool InSteckArea(int x, int y) { return x > 490 && x + y > 1030; }

bool InDropSection(int x, int y) { return x >= 675 && x <= 795 && y >= 500 && y <= 595; }

bool IsSteckFull(const GameSession& s) { return s.steck.size() > 15 && s.steck[14] != -1; }

std::string PiecePicture(const GameContext& ctx, int piece) {
    const Fishka& p = ctx.s.pieces[static_cast<std::size_t>(piece)];
    const std::string colour = std::to_string(p.colour);
    if (p.kind == kKindStar) {
        return p.colour == kColourNormal ? "FishStar.png" : "FishStar_" + colour + ".png";
    }
    if (p.kind == kKindBomb) {
        return "FishBomb.png";
    }
    const std::string& image = ctx.TypeOf(p).image;
    return p.colour == kColourNormal ? image + ".png" : image + "_" + colour + ".png";
}

bool NewFishkaInSteck(GameContext& ctx, int type, int colour, int kind, int64_t now) {
    GameSession& s = ctx.s;
    if (s.queueHold) {
        return true;
    }
    if (IsSteckFull(s)) {
        return s.gameMode == kGameModeNoLose;
    }
    if (type == -1) {
        type = CheckCloseToFinishHelp(ctx);
    }
    Fishka p;
    p.state = kStateQueue;
    // A level without colour weights has only Normal pieces.
    p.colour = colour >= 0 ? colour : s.settings.colorWeights.empty() ? kColourNormal
                                                                     : WeightedRandom(ctx.random, s.settings.colorWeights);
    ChooseType(ctx, p, type, kind);
    s.pieces.push_back(p);
    const int piece = static_cast<int>(s.pieces.size()) - 1;
    PlaceInSteck(ctx, piece, now);
    ctx.hooks.MarkScreenDirty();
    ctx.Piece(piece).contactTime = now + 300;
    ctx.host.ScheduleSound("FishkaContact.ogg", now + 300);
    StartArrival(ctx, piece);
    ctx.hooks.RecordNewFishka(piece);
    return true;
}

void ResortSteck(GameContext& ctx, bool animate, int64_t now) {
    DropGaps(ctx);
    TrimEmptySlots(ctx);
    if (animate) {
        CreateMoveSteckEffect(ctx, now);
    }
}

int CheckCloseToFinishHelp(GameContext& ctx) {
    GameSession& s = ctx.s;
    int empty = 0;
    int last = -1;
    for (int li = 0; li < static_cast<int>(s.layers.size()); ++li) {
        const Layer& layer = ctx.LayerAt(li);
        if (!layer.active) {
            continue;
        }
        empty += layer.EmptyFragCount();
        last = li;
        if (empty > 2 && !s.helpWanted) {
            return -1;
        }
    }
    if (last < 0) {
        return -1;
    }
    const Layer& layer = ctx.LayerAt(last);
    const auto free = std::find_if(layer.frags.begin(), layer.frags.end(), [&](int f) { return !layer.IsOccupied(f); });
    if (free == layer.frags.end()) {
        return -1;
    }
    const int needed = NeededFishInLayerFrag(ctx.geo, layer, *free);
    const std::vector<int> cycle = needed < 0 ? std::vector<int>{} : RotationCycle(ctx, needed);
    if (cycle.empty()) {
        return -1;
    }
    for (const int piece : s.steck) {
        if (piece >= 0 && ctx.Piece(piece).kind == kKindOrdinary &&
            std::find(cycle.begin(), cycle.end(), ctx.Piece(piece).type) != cycle.end()) {
            return -1;
        }
    }
    s.helpWanted = false;
    return needed;
}

}  // namespace gw
