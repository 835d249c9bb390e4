#pragma once

#include <optional>
#include <vector>

#include "game/game_context.h"

namespace gw {

// What the key cursor can stand on: a queue slot, a board cell of an active layer, or the drop
// section. `index` is the slot or the frag; `layer` is the cell's layer (-1 otherwise); (x, y)
// is its centre on the screen, where a click on it lands.
enum class SpotKind { Queue, Cell, Drop };

struct KeySpot {
    SpotKind kind = SpotKind::Cell;
    int index = -1;
    int layer = -1;
    int x = 0;
    int y = 0;

    bool SamePlace(const KeySpot& other) const {
        return kind == other.kind && index == other.index && layer == other.layer;
    }
};

enum class KeyDirection { Left, Right, Up, Down };

struct ScreenSpot {
    int x = 0;
    int y = 0;
};

// Screen centre of a frag lying at `altitude` (each step of altitude lifts it 25 pixels).
ScreenSpot FragScreenCentre(const BoardGeometry& geo, int frag, int altitude);

// The first active layer (in list order) with a frag under the screen point, as a board click
// finds it; -1 when none. `frag` receives the frag.
int FirstLayerAt(const GameContext& ctx, int x, int y, int& frag);

// Every spot the cursor can reach now: the queue slots that hold a piece (a piece of four slots
// once, at its first) or slot 0 of an empty queue, the cells of the active layers that a click
// reaches (a cell hidden under a higher layer is left out), and the drop section.
std::vector<KeySpot> KeySpots(const GameContext& ctx);

// Where an arrow leads from `from`: the nearest spot in line with the arrow (so a hole in the
// row is jumped), else the nearest one within sixty degrees of it. None at the edge.
std::optional<KeySpot> NextSpot(const std::vector<KeySpot>& spots, const KeySpot& from, KeyDirection direction);

// The spot nearest to a screen point (the mouse), none when there are no spots.
std::optional<KeySpot> NearestSpot(const std::vector<KeySpot>& spots, int x, int y);

// Where the mouse stands for a key action on the spot with a piece of `heldCells` cells in the
// hand: a piece of several cells puts its first cell on the cursor's cell.
ScreenSpot ActionPoint(const KeySpot& spot, int heldCells);

}  // namespace gw
