#include "game/key_cursor.h"

#include <cstdlib>

#include "game/piece_queue.h"
#include "game/placement.h"

namespace gw {

namespace {

constexpr ScreenSpot kDropCentre{kDropSectionX, kDropSectionClickY};
// A queue click lands this far inside the slot's top-left, on the piece itself.
constexpr ScreenSpot kSlotClick{23, 25};
// How much a step sideways of the arrow counts against a spot, against a step along it.
constexpr int kSidewaysWeight = 2;
// A spot counts as in line with the arrow when it lies this many times further along than aside.
constexpr int kInLine = 4;

ScreenSpot Direction(KeyDirection direction) {
    switch (direction) {
        case KeyDirection::Left:
            return {-1, 0};
        case KeyDirection::Right:
            return {1, 0};
        case KeyDirection::Up:
            return {0, -1};
        default:
            return {0, 1};
    }
}

void AddQueueSpots(const GameSession& s, std::vector<KeySpot>& spots) {
    bool any = false;
    for (int slot = 0; slot < static_cast<int>(s.queue.size()); ++slot) {
        const int piece = s.queue[static_cast<std::size_t>(slot)];
        if (piece < 0 || (slot > 0 && s.queue[static_cast<std::size_t>(slot - 1)] == piece)) {
            continue;
        }
        const SlotPosition pos = QueueSlotPosition(slot);
        spots.push_back({SpotKind::Queue, slot, -1, pos.x + kSlotClick.x, pos.y + kSlotClick.y});
        any = true;
    }
    if (!any) {
        // An empty queue still takes back the piece in the hand.
        const SlotPosition pos = QueueSlotPosition(0);
        spots.push_back({SpotKind::Queue, 0, -1, pos.x + kSlotClick.x, pos.y + kSlotClick.y});
    }
}

void AddCellSpots(const GameContext& ctx, std::vector<KeySpot>& spots) {
    const auto& layers = ctx.session.layers;
    for (int li = 0; li < static_cast<int>(layers.size()); ++li) {
        const Layer& layer = layers[static_cast<std::size_t>(li)];
        for (const int frag : layer.active ? layer.frags : std::vector<int>{}) {
            if (!ctx.geo.IsFrag(frag)) {
                continue;
            }
            const ScreenSpot c = FragScreenCentre(ctx.geo, frag, layer.altitude);
            int hit = -1;
            if (FirstLayerAt(ctx, c.x, c.y, hit) == li && hit == frag) {
                spots.push_back({SpotKind::Cell, frag, li, c.x, c.y});
            }
        }
    }
}

}  // namespace

ScreenSpot FragScreenCentre(const BoardGeometry& geo, int frag, int altitude) {
    const Frag& f = geo.frags[static_cast<std::size_t>(frag)];
    const int n = geo.fragTypes[static_cast<std::size_t>(f.type)].vertexCount;
    int sx = 0;
    int sy = 0;
    for (int i = 0; i < n; ++i) {
        sx += geo.points[static_cast<std::size_t>(f.points[i])].x;
        sy += geo.points[static_cast<std::size_t>(f.points[i])].y;
    }
    return n > 0 ? ScreenSpot{sx / n, sy / n - kAltitudeStep * altitude} : ScreenSpot{};
}

int FirstLayerAt(const GameContext& ctx, int x, int y, int& frag) {
    const auto& layers = ctx.session.layers;
    for (int li = 0; li < static_cast<int>(layers.size()); ++li) {
        const Layer& layer = layers[static_cast<std::size_t>(li)];
        frag = layer.active ? FindFragAt(ctx.geo, layer, x, y + kAltitudeStep * layer.altitude) : -1;
        if (frag >= 0) {
            return li;
        }
    }
    frag = -1;
    return -1;
}

std::vector<KeySpot> KeySpots(const GameContext& ctx) {
    std::vector<KeySpot> spots;
    AddCellSpots(ctx, spots);
    AddQueueSpots(ctx.session, spots);
    spots.push_back({SpotKind::Drop, 0, -1, kDropCentre.x, kDropCentre.y});
    return spots;
}

std::optional<KeySpot> NextSpot(const std::vector<KeySpot>& spots, const KeySpot& from, KeyDirection direction) {
    const ScreenSpot d = Direction(direction);
    std::optional<KeySpot> best;
    bool bestInLine = false;
    long bestCost = 0;
    for (const KeySpot& spot : spots) {
        const long dx = spot.x - from.x;
        const long dy = spot.y - from.y;
        const long along = dx * d.x + dy * d.y;
        const long sideways = std::labs(dx * d.y - dy * d.x);
        // Only what lies ahead and within about sixty degrees of the arrow.
        if (spot.SamePlace(from) || along <= 0 || sideways > kSidewaysWeight * along) {
            continue;
        }
        // A spot in line with the arrow (within about fifteen degrees) wins over one off to the
        // side, so the cursor jumps a hole rather than turning off its row.
        const bool inLine = kInLine * sideways <= along;
        const long cost = along + kSidewaysWeight * sideways;
        if (!best || (inLine && !bestInLine) || (inLine == bestInLine && cost < bestCost)) {
            best = spot;
            bestInLine = inLine;
            bestCost = cost;
        }
    }
    return best;
}

std::optional<KeySpot> NearestSpot(const std::vector<KeySpot>& spots, int x, int y) {
    std::optional<KeySpot> best;
    long bestDistance = 0;
    for (const KeySpot& spot : spots) {
        const long dx = spot.x - x;
        const long dy = spot.y - y;
        const long distance = dx * dx + dy * dy;
        if (!best || distance < bestDistance) {
            best = spot;
            bestDistance = distance;
        }
    }
    return best;
}

ScreenSpot ActionPoint(const KeySpot& spot, int heldCells) {
    if (spot.kind != SpotKind::Cell || heldCells <= 1) {
        return {spot.x, spot.y};
    }
    return {spot.x, spot.y - kFirstCellProbeDy};
}

}  // namespace gw
