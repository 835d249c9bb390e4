/*
 * Plays the game by producing input events. NextEvents, at most once per kMovePause, either
 * follows a shown hint, places the held piece at its best-scoring spot, or, with an empty hand,
 * calls the cat, uses a bomb, picks a queue piece or takes back a blocking one. The hands object
 * turns each choice into events. Between calls it keeps the hint being read, the last cat offer
 * used, the piece taken back and, in key mode, this move's key spots.
 */
#include "game/autoplay.h"

#include <algorithm>

#include "game/autoplay_hands.h"
#include "game/autoplay_probe.h"
#include "game/bonuses.h"
#include "game/piece_queue.h"
#include "game/placement.h"
#include "game/tutorial.h"

namespace gw {

namespace {

constexpr int kCrowdedQueue = 12;  // filled slots from which bombs and take-backs are worth it
constexpr int kThrowQueue = 6;     // filled slots from which a piece that fits nowhere is thrown
constexpr int kBonusWorth = 1000;  // covering a bonus sign beats any other placement

int BonusesCovered(const GameSession& s, int layer, const std::vector<int>& frags) {
    return static_cast<int>(
        std::count_if(frags.begin(), frags.end(), [&](int frag) { return FindBonus(s, layer, frag) >= 0; }));
}

// Each light of the layer whose cell is among frags counts once.
int LightsOn(const Layer& layer, const std::vector<int>& frags) {
    return static_cast<int>(std::count_if(layer.lights.begin(), layer.lights.end(), [&](const LayerLight& l) {
        return std::find(frags.begin(), frags.end(), l.frag) != frags.end();
    }));
}

}  // namespace

Autoplay::Autoplay(GameContext& ctx, const KeyPlay* keys)
    : ctx_(ctx), keys_(keys), hands_(keys != nullptr ? MakeKeyHands(ctx, *keys) : MakeMouseHands(ctx)) {}

Autoplay::~Autoplay() = default;

int Autoplay::FilledSlots() const {
    return static_cast<int>(std::count_if(ctx_.session.queue.begin(), ctx_.session.queue.end(), [](int p) { return p >= 0; }));
}

void Autoplay::NextEvents(int64_t now, std::vector<platform::Event>& out) {
    const GameSession& s = ctx_.session;
    if (s.gameState != GameState::Playing || s.levelFinished || now < nextMove_) {
        return;
    }
    if (FirstLessonPending(s)) {
        return;  // the first lesson is about to point at a piece
    }
    const std::size_t before = out.size();
    if (keys_ != nullptr) {
        // Key spots are refreshed once per move; CellCandidates reads them from keySpots_.
        keySpots_ = KeySpots(ctx_);
    }
    if (!FollowHint(now, out)) {
        if (s.hand >= 0) {
            ActWithPiece(out);
        } else {
            ActEmptyHand(out);
        }
    }
    // The pause starts only when events were produced, so a call that sent nothing, such as one
    // spent reading a hint, lets the next call act at once.
    if (out.size() != before) {
        nextMove_ = now + kMovePause;
    }
}

bool Autoplay::FollowHint(int64_t now, std::vector<platform::Event>& out) {
    const GameSession& s = ctx_.session;
    const GameSession::HintPointer& hint = s.hintPointer;
    if (!hint.shown) {
        return false;
    }
    // A new label is read first, as a person would.
    if (hint.x != readHint_.x || hint.y != readHint_.y || hint.piece != readHint_.piece) {
        readHint_ = hint;
        readUntil_ = now + kHintReadingTime;
    }
    // Returning true holds back every other move while the label is read.
    if (now < readUntil_) {
        return true;
    }
    // A hint that names a piece is followed by taking it from the queue; if the piece is not in
    // the queue, the move is left to normal play.
    if (s.hand < 0 && hint.piece >= 0) {
        const auto slot = std::find(s.queue.begin(), s.queue.end(), hint.piece) - s.queue.begin();
        if (slot == static_cast<std::ptrdiff_t>(s.queue.size())) {
            return false;
        }
        ChooseSlot(out, static_cast<int>(slot));
        return true;
    }
    // A hint at a cell is followed only when the held ordinary piece fits there without turning;
    // the key spot nearest the cell is chosen and the hint's point is clicked.
    if (s.hand >= 0 && hint.piece < 0 && ctx_.PieceAt(s.hand).kind == kKindOrdinary &&
        PlacementProbe(ctx_).TryAt(s.hand, ctx_.PieceAt(s.hand).type, hint.x, hint.y)) {
        const std::optional<KeySpot> cell = NearestSpot(KeySpots(ctx_), hint.x, hint.y);
        if (!cell) {
            return false;
        }
        hands_->Choose(out, *cell, {hint.x, hint.y});
        return true;
    }
    return false;
}

std::vector<Autoplay::Candidate> Autoplay::CellCandidates(int cells) const {
    std::vector<Candidate> out;
    if (keys_ != nullptr) {
        // The keys put a piece only where the cursor's cell takes its first cell.
        for (const KeySpot& spot : keySpots_) {
            if (spot.kind == SpotKind::Cell && !ctx_.session.layers[static_cast<std::size_t>(spot.layer)].IsOccupied(spot.index)) {
                out.push_back({spot, ActionPoint(spot, cells)});
            }
        }
        return out;
    }
    // For a piece of more than one cell, each free cell gives five candidates: its centre and four
    // points shifted from it. A one-cell piece gives only the centre.
    static constexpr ScreenSpot kShifts[] = {{0, 0}, {0, 22}, {27, 0}, {-27, 0}, {0, -23}};
    for (int li = 0; li < static_cast<int>(ctx_.session.layers.size()); ++li) {
        const Layer& layer = ctx_.session.layers[static_cast<std::size_t>(li)];
        for (const int frag : layer.active ? layer.frags : std::vector<int>{}) {
            if (layer.IsOccupied(frag)) {
                continue;
            }
            const ScreenSpot c = FragScreenCentre(ctx_.geo, frag, layer.altitude);
            for (int k = 0; k < (cells == 1 ? 1 : 5); ++k) {
                out.push_back({{SpotKind::Cell, frag, li, c.x, c.y}, {c.x + kShifts[k].x, c.y + kShifts[k].y}});
            }
        }
    }
    return out;
}

std::optional<Autoplay::Plan> Autoplay::BestPlacement(int piece) {
    PlacementProbe probe(ctx_);
    std::optional<Plan> best;
    int type = ctx_.PieceAt(piece).type;
    // At most eight orientations are tried, following nextRotateName until the chain ends or comes
    // back to the piece's own type. Candidates are rebuilt per orientation because the cell count
    // is read per type.
    for (int turns = 0; turns < 8; ++turns) {
        const int cells = ctx_.geo.pieceTypes[static_cast<std::size_t>(type)].CellCount();
        for (const Candidate& candidate : CellCandidates(cells)) {
            const auto target = probe.TryAt(piece, type, candidate.click.x, candidate.click.y);
            if (!target) {
                continue;
            }
            const Layer& on = ctx_.session.layers[static_cast<std::size_t>(target->layer)];
            // A 3-cell piece on layer 1 that lights one light after 2 turns, with no bonus, scores
            // 300 + 20 - 10 - 2 = 308; each covered bonus adds 1000. Ties keep the first plan
            // found.
            const int score = 100 * cells + 20 * LightsOn(on, target->frags) - 10 * target->layer - turns +
                              kBonusWorth * BonusesCovered(ctx_.session, target->layer, target->frags);
            if (!best || score > best->score) {
                best = Plan{type, turns, candidate.click.x, candidate.click.y, score, candidate.spot};
            }
        }
        const int next = ctx_.geo.PieceTypeByName(ctx_.geo.pieceTypes[static_cast<std::size_t>(type)].nextRotateName);
        if (next < 0 || next == ctx_.PieceAt(piece).type) {
            break;
        }
        type = next;
    }
    return best;
}

std::optional<Autoplay::Plan> Autoplay::StarPlacement() {
    std::optional<Plan> best;
    for (int li = 0; li < static_cast<int>(ctx_.session.layers.size()); ++li) {
        const Layer& layer = ctx_.LayerAt(li);
        for (const int frag : layer.active ? layer.frags : std::vector<int>{}) {
            // A star is considered only for a free cell whose needed signature names a simple
            // type, and only if a click at its centre hits that very cell first.
            if (layer.IsOccupied(frag) || ctx_.geo.SimpleTypeByName(NeededSignature(ctx_.geo, layer, frag)) < 0) {
                continue;
            }
            const ScreenSpot c = FragScreenCentre(ctx_.geo, frag, layer.altitude);
            int hit = -1;
            if (FirstLayerAt(ctx_, c.x, c.y, hit) != li || hit != frag) {
                continue;
            }
            // Star plans score without the cell term and carry type -1 and no turns.
            const int score = 20 * LightsOn(layer, {frag}) - 10 * li + kBonusWorth * BonusesCovered(ctx_.session, li, {frag});
            if (!best || score > best->score) {
                best = Plan{-1, 0, c.x, c.y, score, {SpotKind::Cell, frag, li, c.x, c.y}};
            }
        }
    }
    return best;
}

void Autoplay::ActWithPiece(std::vector<platform::Event>& out) {
    const GameSession& s = ctx_.session;
    if (s.hand == takenBack_) {
        // A piece taken back goes away, or it would only be put back where it blocked.
        if (!s.dropSection.closed) {
            hands_->Throw(out);
            takenBack_ = -1;
        }
        return;
    }
    const bool star = ctx_.PieceAt(s.hand).kind == kKindStar;
    const std::optional<Plan> plan = star ? StarPlacement() : BestPlacement(s.hand);
    if (plan) {
        for (int i = 0; i < plan->turns; ++i) {
            hands_->Turn(out);
        }
        hands_->Choose(out, plan->spot, {plan->x, plan->y});
    } else if (!s.dropSection.closed && !s.queueHold) {
        hands_->Throw(out);
    }
}

void Autoplay::ActEmptyHand(std::vector<platform::Event>& out) {
    const GameSession& s = ctx_.session;
    // The cat's power is used as soon as it is offered, once per offer. A recorded demo leaves
    // it: the power is drawn at random and would not play back the same.
    if (!ctx_.hooks.Demo().IsRecording() && s.catMind >= 0 && ctx_.hooks.Cat().IsCatIdle() && s.catMindTime != clickedMind_) {
        clickedMind_ = s.catMindTime;
        hands_->CallCat(out);
        return;
    }
    if (FilledSlots() >= kCrowdedQueue && UseBomb(out)) {
        return;
    }
    int bestSlot = -1;
    int bestScore = 0;
    int throwSlot = -1;
    for (int slot = 0; slot < static_cast<int>(s.queue.size()); ++slot) {
        const int piece = s.queue[static_cast<std::size_t>(slot)];
        // Runs of the same piece in adjacent slots are judged once, at their first slot.
        if (piece < 0 || (slot > 0 && s.queue[static_cast<std::size_t>(slot - 1)] == piece)) {
            continue;
        }
        const Piece& p = ctx_.PieceAt(piece);
        // Bombs are skipped here; only UseBomb picks them.
        if (p.kind == kKindBomb) {
            continue;
        }
        const auto plan = p.kind == kKindStar ? StarPlacement() : BestPlacement(piece);
        // A star is kept for the cells no ordinary piece can fill, unless the queue is crowded.
        const int score = !plan ? -1 : p.kind == kKindStar ? plan->score - 200 + 20 * FilledSlots() : plan->score;
        // With 5 filled slots a star's score drops by 100, at 10 it is unchanged, and above that
        // it gains. The bestSlot test takes the first plan even with a negative score.
        if (plan && (bestSlot < 0 || score > bestScore)) {
            bestSlot = slot;
            bestScore = score;
        }
        // Only the first ordinary piece with no placement is kept for throwing.
        throwSlot = throwSlot < 0 && !plan && p.kind == kKindOrdinary ? slot : throwSlot;
    }
    // The choice order is the best placeable piece first. Next comes the unplaceable one, once the
    // drop section is open and at least kThrowQueue slots are filled, so that ActWithPiece throws
    // it on the next move. Last, with a crowded queue and a closed drop, a placed piece is taken
    // back.
    const int slot = bestSlot >= 0 ? bestSlot
                     : (throwSlot >= 0 && !s.dropSection.closed && FilledSlots() >= kThrowQueue) ? throwSlot
                                                                                                   : -1;
    if (slot >= 0) {
        ChooseSlot(out, slot);
    } else if (FilledSlots() >= kCrowdedQueue && s.dropSection.closed) {
        TakeBlockingPiece(out);
    }
}

void Autoplay::ChooseSlot(std::vector<platform::Event>& out, int slot) {
    const SlotPosition pos = QueueSlotPosition(slot);
    const ScreenSpot click{pos.x + 23, pos.y + 25};
    hands_->Choose(out, {SpotKind::Queue, slot, -1, click.x, click.y}, click);
}

bool Autoplay::UseBomb(std::vector<platform::Event>& out) {
    const GameSession& s = ctx_.session;
    for (int slot = 0; slot < static_cast<int>(s.queue.size()); ++slot) {
        const int piece = s.queue[static_cast<std::size_t>(slot)];
        if (piece >= 0 && ctx_.PieceAt(piece).kind == kKindBomb) {
            ChooseSlot(out, slot);
            return true;
        }
    }
    return false;
}

// The last piece put next to an empty cell is the likeliest to block it.
bool Autoplay::TakeBlockingPiece(std::vector<platform::Event>& out) {
    // Layers are searched from the last one down, and each layer's occupied list from its end. A
    // piece is taken only if its cell is the first hit at its centre; takenBack_ makes the next
    // move throw it away instead of placing it again.
    for (int li = static_cast<int>(ctx_.session.layers.size()) - 1; li >= 0; --li) {
        const Layer& layer = ctx_.LayerAt(li);
        if (!layer.active || layer.complete) {
            continue;
        }
        for (std::size_t i = layer.occupied.size(); i-- > 0;) {
            const int frag = layer.occupied[i];
            const ScreenSpot c = FragScreenCentre(ctx_.geo, frag, layer.altitude);
            int hit = -1;
            if (FirstLayerAt(ctx_, c.x, c.y, hit) == li && hit == frag) {
                hands_->Choose(out, {SpotKind::Cell, frag, li, c.x, c.y}, c);
                takenBack_ = layer.occupiedPieces[i];
                return true;
            }
        }
    }
    return false;
}

}  // namespace gw
