/*
 * Manages the queue of waiting pieces as a vector of piece indices, one per slot, where -1 marks
 * an empty slot and a multi-cell piece is entered in four consecutive slots. A new piece gets a
 * colour from the level weights and a type from damped weights (or a forced helping type), is
 * appended to the session's pieces, and is then placed into a slot. ResortQueue compacts gaps and,
 * when asked, animates the slides. Slot numbers map to screen positions on two diagonal rows.
 */
#include "game/piece_queue.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/game_error.h"
#include "game/placement.h"
#include "game/weighted_random.h"

namespace gw {

namespace {

int CellsOf(const GameContext& ctx, int piece) {
    return ctx.geo.pieceTypes[static_cast<std::size_t>(ctx.session.pieces[static_cast<std::size_t>(piece)].type)].CellCount();
}

// Returns -1 when the piece is not queued; a four-slot piece reports its first slot.
int SlotOf(const GameSession& s, int piece) {
    const auto it = std::find(s.queue.begin(), s.queue.end(), piece);
    return it == s.queue.end() ? -1 : static_cast<int>(it - s.queue.begin());
}

// Slot position of a piece's first slot, shifted for multi-cell pieces.
SlotPosition PiecePosition(const GameContext& ctx, int piece, int slot) {
    SlotPosition p = QueueSlotPosition(slot);
    if (CellsOf(ctx, piece) != 1) {
        p.x -= kBigPieceShiftX;
        p.y -= kBigPieceShiftY;
    }
    return p;
}

// For example, MovePath(1, 2, 3, 4, "0.3") gives "Set Linear; Set Timing 0.3; Path (1,2) (3,4);
// Ending Stop;".
std::string MovePath(int x1, int y1, int x2, int y2, const char* timing) {
    return "Set Linear; Set Timing " + std::string(timing) + "; Path (" + std::to_string(x1) + "," + std::to_string(y1) +
           ") (" + std::to_string(x2) + "," + std::to_string(y2) + "); Ending Stop;";
}

}  // namespace

std::vector<int> QueueDrawWeights(const GameContext& ctx) {
    std::vector<int> scratch = ctx.session.settings.pieceWeights;
    std::set<int> met;
    for (const int piece : ctx.session.queue) {
        if (piece < 0) {
            continue;
        }
        const int type = ctx.session.pieces[static_cast<std::size_t>(piece)].type;
        // The set makes the damping happen once per type, however many of its pieces wait. Types
        // past the end of the weight list are skipped.
        if (!met.insert(type).second || static_cast<std::size_t>(type) >= scratch.size()) {
            continue;
        }
        int& w = scratch[static_cast<std::size_t>(type)];
        if (w > 0) {
            // A weight of 10 becomes 7, a weight of 3 becomes 2, and a weight of 1 stays 1, so a
            // positive weight never drops to 0.
            w = static_cast<int>(std::nearbyint(w * 0.7));
        }
    }
    return scratch;
}

namespace {

// A non-negative type is used as given, with the caller's kind. Otherwise one index is drawn over
// the whole weight list: index TypeCount means a star and TypeCount + 1 a bomb, whose colour is
// forced to Normal. Both get type 0. The kind argument is not used on that path.
void ChooseType(GameContext& ctx, Piece& p, int type, int kind) {
    if (type >= 0) {
        if (type >= ctx.geo.TypeCount()) {
            throw GameError("Piece type " + std::to_string(type) + " does not exist!");
        }
        p.type = type;
        p.kind = kind;
        return;
    }
    const int drawn = WeightedRandom(ctx.random, QueueDrawWeights(ctx));
    p.type = drawn < ctx.geo.TypeCount() ? drawn : 0;
    if (drawn == ctx.geo.TypeCount()) {
        p.kind = kKindStar;
    } else if (drawn == ctx.geo.TypeCount() + 1) {
        p.kind = kKindBomb;
        p.colour = kColourNormal;
    }
}

void PlaceInQueue(GameContext& ctx, int piece, int64_t now) {
    std::vector<int>& queue = ctx.session.queue;
    Piece& p = ctx.PieceAt(piece);
    if (CellsOf(ctx, piece) == 1) {
        int candidate = -1;
        // Only odd, upper-row slots are candidates. The scan from the back keeps the lowest odd
        // slot of the trailing run of empty odd slots: {5, -1, 6, -1} gives slot 1, and {5, 7, 6,
        // -1} gives slot 3.
        for (int i = static_cast<int>(queue.size()) - 1; i >= 0; --i) {
            if (i % 2 == 1) {
                if (queue[static_cast<std::size_t>(i)] != -1) {
                    break;
                }
                candidate = i;
            }
        }
        if (candidate >= 0) {
            queue[static_cast<std::size_t>(candidate)] = piece;
        } else {
            queue.push_back(piece);
        }
        // Resorting can move the new piece into another slot, so its position is looked up only
        // afterwards.
        ResortQueue(ctx, false, now);
        const SlotPosition pos = QueueSlotPosition(SlotOf(ctx.session, piece));
        p.x = pos.x;
        p.y = pos.y;
        return;
    }
    // An odd-length queue gets one empty slot first, so the four slots of the big piece start on
    // an even slot. The piece's position is that of its first slot, moved by the big-piece shift.
    if (queue.size() % 2 == 1) {
        queue.push_back(-1);
    }
    const SlotPosition pos = QueueSlotPosition(static_cast<int>(queue.size()));
    p.x = pos.x - kBigPieceShiftX;
    p.y = pos.y - kBigPieceShiftY;
    queue.insert(queue.end(), 4, piece);
}

void StartArrival(GameContext& ctx, int piece) {
    const Piece& p = ctx.PieceAt(piece);
    EffectRequest e;
    e.name = "FishkaMove";
    e.file = p.kind == kKindBomb ? "efBombMove.xml" : "efMove.xml";
    e.picture = PiecePicture(ctx, piece);
    const PicSize size = ctx.host.PictureSizeOf(e.picture).value_or(PicSize{});
    const int cx = p.x + size.w / 2;
    const int cy = p.y + size.h / 2;
    // The arrival starts 200 px right of and 184 px above the slot centre and ends at the centre.
    e.pathScript = MovePath(cx + 200, cy - 184, cx, cy, "0.3");
    ctx.host.StartEffect(e);
}

bool SlidePiece(GameContext& ctx, int piece, int slot, int64_t now) {
    Piece& p = ctx.PieceAt(piece);
    const SlotPosition to = PiecePosition(ctx, piece, slot);
    // A piece is not moved while now is within its last contact time, or when it is already at its
    // slot. Each slide sets the contact time 300 units ahead.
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

void CreateMoveQueueEffect(GameContext& ctx, int64_t now) {
    bool moved = false;
    const std::vector<int>& queue = ctx.session.queue;
    for (std::size_t i = 0; i < queue.size();) {
        const int piece = queue[i];
        if (piece < 0) {
            ++i;
            continue;
        }
        moved = SlidePiece(ctx, piece, static_cast<int>(i), now) || moved;
        // Steps past the piece's cells, so a four-slot piece is slid once, from its first slot.
        i += static_cast<std::size_t>(std::max(1, CellsOf(ctx, piece)));
    }
    // One contact sound plays for the whole resort, however many pieces slid.
    if (moved) {
        ctx.host.PlaySound("FishkaContact.ogg");
        ctx.host.RemoveEffects("HelpHint");
    }
}

bool OneCellAt(const GameContext& ctx, std::size_t slot) {
    const int piece = ctx.session.queue[slot];
    return piece >= 0 && CellsOf(ctx, piece) == 1;
}

// Repeats until nothing moves. An empty slot whose same-row slot two places further holds a
// one-cell piece takes that piece, so one-cell pieces drift forward along their row. For example,
// {-1, 4, 7} with one-cell piece 7 becomes {7, 4, -1}.
void DropGaps(GameContext& ctx) {
    std::vector<int>& queue = ctx.session.queue;
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t i = 0; i + 2 < queue.size(); ++i) {
            if (queue[i] == -1 && OneCellAt(ctx, i + 2)) {
                queue[i] = queue[i + 2];
                queue[i + 2] = -1;
                moved = true;
            }
        }
    }
}

void TrimEmptySlots(GameContext& ctx) {
    std::vector<int>& queue = ctx.session.queue;
    for (std::size_t i = queue.size(); i-- > 0;) {
        // Erasures shrink the vector while the walk goes backwards, so the index is checked
        // against the current size each time.
        if (i >= queue.size() || queue[i] != -1) {
            continue;
        }
        // Before a slot that is not a one-cell piece, an empty even slot is removed only together
        // with an empty odd partner. Otherwise a single empty slot is removed, except the one just
        // before the last.
        const bool nextToLast = i + 2 == queue.size();
        if (i + 2 < queue.size() && !OneCellAt(ctx, i + 2)) {
            if (i % 2 == 0 && queue[i + 1] == -1) {
                queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i), queue.begin() + static_cast<std::ptrdiff_t>(i) + 2);
                ++i;  // examine the same slot again
            }
        } else if (!nextToLast) {
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace

// Slot 0 is at (520, 540), slot 1 at (489, 515) and slot 2 at (551, 515); each pair of slots steps
// 31 px right and 25 px up.
SlotPosition QueueSlotPosition(int slot) {
    const int r = slot % 2;
    const int j = slot / 2;
    return {520 - 31 * r + 31 * j, 540 - 25 * r - 25 * j};
}

bool InQueueArea(int x, int y) { return x > 490 && x + y > 1030; }

bool InDropSection(int x, int y) { return x >= 675 && x <= 795 && y >= 500 && y <= 595; }

// Checking the size first keeps index 14 in range.
bool IsQueueFull(const GameSession& s) { return s.queue.size() > 15 && s.queue[14] != -1; }

std::string PiecePicture(const GameContext& ctx, int piece) {
    const Piece& p = ctx.session.pieces[static_cast<std::size_t>(piece)];
    const std::string colour = ColourSuffix(ctx.session, p.colour);
    // Stars and bombs do not use the type's image; a bomb has one picture for every colour.
    if (p.kind == kKindStar) {
        return p.colour == kColourNormal ? "FishStar.png" : "FishStar_" + colour + ".png";
    }
    if (p.kind == kKindBomb) {
        return "FishBomb.png";
    }
    const std::string& image = ctx.TypeOf(p).image;
    return p.colour == kColourNormal ? image + ".png" : image + "_" + colour + ".png";
}

std::string ColourSuffix(const GameSession& s, int colour) {
    return std::to_string(colour) + (s.colourSymbols ? "s" : "");
}

bool NewPieceInQueue(GameContext& ctx, int type, int colour, int kind, int64_t now) {
    GameSession& s = ctx.session;
    // A held queue counts as success without adding a piece. A full queue returns false except in
    // no-lose mode, where no piece is added.
    if (s.queueHold) {
        return true;
    }
    if (IsQueueFull(s)) {
        return s.gameMode == kGameModeNoLose;
    }
    if (type == -1) {
        type = CheckCloseToFinishHelp(ctx);
    }
    Piece p;
    p.state = kStateQueue;
    // A level without colour weights has only Normal pieces.
    p.colour = colour >= 0 ? colour : s.settings.colorWeights.empty() ? kColourNormal
                                                                     : WeightedRandom(ctx.random, s.settings.colorWeights);
    ChooseType(ctx, p, type, kind);
    // The piece goes into the pieces vector before PlaceInQueue, because queue slots store indices
    // into that vector.
    s.pieces.push_back(p);
    const int piece = static_cast<int>(s.pieces.size()) - 1;
    PlaceInQueue(ctx, piece, now);
    ctx.hooks.Board().MarkScreenDirty();
    // The contact time and the scheduled contact sound both fall 300 units ahead.
    ctx.PieceAt(piece).contactTime = now + 300;
    ctx.host.ScheduleSound("FishkaContact.ogg", now + 300);
    StartArrival(ctx, piece);
    ctx.hooks.Demo().RecordNewPiece(piece);
    return true;
}

void ResortQueue(GameContext& ctx, bool animate, int64_t now) {
    // Gaps are closed before the empty slots left behind are trimmed.
    DropGaps(ctx);
    TrimEmptySlots(ctx);
    if (animate) {
        CreateMoveQueueEffect(ctx, now);
    }
}

// Bounded, so that a chain that never comes back cannot hang.
std::vector<int> RotationCycle(const GameContext& ctx, int type) {
    std::vector<int> cycle{type};
    int current = type;
    // The loop takes at most TypeCount steps. The chain A→B→C→A yields {A, B, C}. A chain that
    // reaches a name that is not found yields an empty cycle, and one that loops without coming
    // back to A stops after TypeCount steps.
    for (int step = 0; step < ctx.geo.TypeCount(); ++step) {
        const int next = ctx.geo.PieceTypeByName(ctx.geo.pieceTypes[static_cast<std::size_t>(current)].nextRotateName);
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

// Empty frags of the active layers are counted in order; once there are more than two and no help
// is wanted, no type is forced. Otherwise the first free frag of the last active layer sets the
// needed type. No type is forced when an ordinary queued piece already has a type in that type's
// rotation cycle. A forced type clears helpWanted.
int CheckCloseToFinishHelp(GameContext& ctx) {
    GameSession& s = ctx.session;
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
    for (const int piece : s.queue) {
        if (piece >= 0 && ctx.PieceAt(piece).kind == kKindOrdinary &&
            std::find(cycle.begin(), cycle.end(), ctx.PieceAt(piece).type) != cycle.end()) {
            return -1;
        }
    }
    s.helpWanted = false;
    return needed;
}

}  // namespace gw
