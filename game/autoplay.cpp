#include "game/autoplay.h"

#include <algorithm>

#include "game/autoplay_probe.h"
#include "game/bonuses.h"
#include "game/piece_queue.h"
#include "game/placement.h"

namespace gw {

namespace {

constexpr int kAltitudeStep = 25;
constexpr int kCrowdedQueue = 12;  // filled slots from which bombs and take-backs are worth it
constexpr int kThrowQueue = 6;     // filled slots from which a piece that fits nowhere is thrown
constexpr int kBonusWorth = 1000;  // covering a bonus sign beats any other placement

struct Spot {
    int x = 0;
    int y = 0;
};

Spot FragCentre(const BoardGeometry& geo, int frag, int altitude) {
    const Frag& f = geo.frags[static_cast<std::size_t>(frag)];
    const int n = geo.fragTypes[static_cast<std::size_t>(f.type)].vertexCount;
    int sx = 0;
    int sy = 0;
    for (int i = 0; i < n; ++i) {
        sx += geo.points[static_cast<std::size_t>(f.points[i])].x;
        sy += geo.points[static_cast<std::size_t>(f.points[i])].y;
    }
    return n > 0 ? Spot{sx / n, sy / n - kAltitudeStep * altitude} : Spot{};
}

void Click(std::vector<platform::Event>& out, int x, int y, platform::MouseButton button) {
    platform::Event e;
    e.x = x;
    e.y = y;
    e.type = platform::EventType::MouseMove;
    out.push_back(e);
    e.button = button;
    e.type = platform::EventType::MouseDown;
    out.push_back(e);
    e.type = platform::EventType::MouseUp;
    out.push_back(e);
}

int BonusesCovered(const GameSession& s, int layer, const std::vector<int>& frags) {
    return static_cast<int>(
        std::count_if(frags.begin(), frags.end(), [&](int frag) { return FindBonus(s, layer, frag) >= 0; }));
}

int LightsOn(const Layer& layer, const std::vector<int>& frags) {
    return static_cast<int>(std::count_if(layer.lights.begin(), layer.lights.end(), [&](const LayerLight& l) {
        return std::find(frags.begin(), frags.end(), l.frag) != frags.end();
    }));
}

// The first active layer that has a frag under the screen point, as the board click finds it.
int FirstLayerAt(GameContext& ctx, int x, int y, int& frag) {
    for (int li = 0; li < static_cast<int>(ctx.session.layers.size()); ++li) {
        const Layer& layer = ctx.LayerAt(li);
        frag = layer.active ? FindFragAt(ctx.geo, layer, x, y + kAltitudeStep * layer.altitude) : -1;
        if (frag >= 0) {
            return li;
        }
    }
    return -1;
}

}  // namespace

int Autoplay::FilledSlots() const {
    return static_cast<int>(std::count_if(ctx_.session.queue.begin(), ctx_.session.queue.end(), [](int p) { return p >= 0; }));
}

void Autoplay::NextEvents(int64_t now, std::vector<platform::Event>& out) {
    const GameSession& s = ctx_.session;
    if (s.gameState != GameState::Playing || s.levelFinished || now < nextMove_) {
        return;
    }
    const std::size_t before = out.size();
    if (s.hand >= 0) {
        ActWithPiece(out);
    } else {
        ActEmptyHand(out);
    }
    if (out.size() != before) {
        nextMove_ = now + kMovePause;
    }
}

std::optional<Autoplay::Plan> Autoplay::BestPlacement(int piece) {
    PlacementProbe probe(ctx_);
    std::optional<Plan> best;
    int type = ctx_.PieceAt(piece).type;
    static constexpr Spot kShifts[] = {{0, 0}, {0, 22}, {27, 0}, {-27, 0}, {0, -23}};
    for (int turns = 0; turns < 8; ++turns) {
        const int cells = ctx_.geo.pieceTypes[static_cast<std::size_t>(type)].CellCount();
        for (const Layer& layer : ctx_.session.layers) {
            for (const int frag : layer.active ? layer.frags : std::vector<int>{}) {
                if (layer.IsOccupied(frag)) {
                    continue;
                }
                const Spot c = FragCentre(ctx_.geo, frag, layer.altitude);
                for (int k = 0; k < (cells == 1 ? 1 : 5); ++k) {
                    const int x = c.x + kShifts[k].x;
                    const int y = c.y + kShifts[k].y;
                    const auto target = probe.TryAt(piece, type, x, y);
                    if (!target) {
                        continue;
                    }
                    const Layer& on = ctx_.session.layers[static_cast<std::size_t>(target->layer)];
                    const int score = 100 * cells + 20 * LightsOn(on, target->frags) - 10 * target->layer - turns +
                                      kBonusWorth * BonusesCovered(ctx_.session, target->layer, target->frags);
                    if (!best || score > best->score) {
                        best = Plan{type, turns, x, y, score};
                    }
                }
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
            if (layer.IsOccupied(frag) || ctx_.geo.SimpleTypeByName(NeededSignature(ctx_.geo, layer, frag)) < 0) {
                continue;
            }
            const Spot c = FragCentre(ctx_.geo, frag, layer.altitude);
            int hit = -1;
            if (FirstLayerAt(ctx_, c.x, c.y, hit) != li || hit != frag) {
                continue;
            }
            const int score = 20 * LightsOn(layer, {frag}) - 10 * li + kBonusWorth * BonusesCovered(ctx_.session, li, {frag});
            if (!best || score > best->score) {
                best = Plan{-1, 0, c.x, c.y, score};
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
            Click(out, 735, 548, platform::MouseButton::Left);
            takenBack_ = -1;
        }
        return;
    }
    const bool star = ctx_.PieceAt(s.hand).kind == kKindStar;
    const std::optional<Plan> plan = star ? StarPlacement() : BestPlacement(s.hand);
    if (plan) {
        for (int i = 0; i < plan->turns; ++i) {
            Click(out, s.mouseX, s.mouseY, platform::MouseButton::Right);
        }
        Click(out, plan->x, plan->y, platform::MouseButton::Left);
    } else if (!s.dropSection.closed && !s.queueHold) {
        Click(out, 735, 548, platform::MouseButton::Left);
    }
}

void Autoplay::ActEmptyHand(std::vector<platform::Event>& out) {
    const GameSession& s = ctx_.session;
    // The cat's power is used as soon as it is offered, with one click per offer.
    if (s.catMind >= 0 && ctx_.hooks.Cat().IsCatIdle() && s.catMindTime != clickedMind_) {
        clickedMind_ = s.catMindTime;
        Click(out, (s.catBodyRect.left + s.catBodyRect.right) / 2, (s.catBodyRect.top + s.catBodyRect.bottom) / 2,
              platform::MouseButton::Left);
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
        if (piece < 0 || (slot > 0 && s.queue[static_cast<std::size_t>(slot - 1)] == piece)) {
            continue;
        }
        const Piece& p = ctx_.PieceAt(piece);
        if (p.kind == kKindBomb) {
            continue;
        }
        const auto plan = p.kind == kKindStar ? StarPlacement() : BestPlacement(piece);
        // A star is kept for the cells no ordinary piece can fill, unless the queue is crowded.
        const int score = !plan ? -1 : p.kind == kKindStar ? plan->score - 200 + 20 * FilledSlots() : plan->score;
        if (plan && (bestSlot < 0 || score > bestScore)) {
            bestSlot = slot;
            bestScore = score;
        }
        throwSlot = throwSlot < 0 && !plan && p.kind == kKindOrdinary ? slot : throwSlot;
    }
    const int slot = bestSlot >= 0 ? bestSlot
                     : (throwSlot >= 0 && !s.dropSection.closed && FilledSlots() >= kThrowQueue) ? throwSlot
                                                                                                   : -1;
    if (slot >= 0) {
        const SlotPosition pos = QueueSlotPosition(slot);
        Click(out, pos.x + 23, pos.y + 25, platform::MouseButton::Left);
    } else if (FilledSlots() >= kCrowdedQueue && s.dropSection.closed) {
        TakeBlockingPiece(out);
    }
}

bool Autoplay::UseBomb(std::vector<platform::Event>& out) {
    const GameSession& s = ctx_.session;
    for (int slot = 0; slot < static_cast<int>(s.queue.size()); ++slot) {
        const int piece = s.queue[static_cast<std::size_t>(slot)];
        if (piece >= 0 && ctx_.PieceAt(piece).kind == kKindBomb) {
            const SlotPosition pos = QueueSlotPosition(slot);
            Click(out, pos.x + 23, pos.y + 25, platform::MouseButton::Left);
            return true;
        }
    }
    return false;
}

// The last piece put next to an empty cell is the likeliest to block it.
bool Autoplay::TakeBlockingPiece(std::vector<platform::Event>& out) {
    for (int li = static_cast<int>(ctx_.session.layers.size()) - 1; li >= 0; --li) {
        const Layer& layer = ctx_.LayerAt(li);
        if (!layer.active || layer.complete) {
            continue;
        }
        for (std::size_t i = layer.occupied.size(); i-- > 0;) {
            const int frag = layer.occupied[i];
            const Spot c = FragCentre(ctx_.geo, frag, layer.altitude);
            int hit = -1;
            if (FirstLayerAt(ctx_, c.x, c.y, hit) == li && hit == frag) {
                Click(out, c.x, c.y, platform::MouseButton::Left);
                takenBack_ = layer.occupiedPieces[i];
                return true;
            }
        }
    }
    return false;
}

}  // namespace gw
