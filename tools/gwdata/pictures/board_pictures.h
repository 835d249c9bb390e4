#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// The board under the pieces: the three empty-cell plates, the glow of an active cell, the
// shadow of a finished ground cell, the colour-bonus flashes, the four border light lines and
// the key cursor's rings ("KeyCursor.png" round a cell, "KeyCursorDrop.png" round the drop
// section; both drawn centred on what they mark).
// Plates and lines have their top-left at the cell's reference point; the glow and the shadow
// are drawn centred on it, so their pictures are twice the cell's extent with the cell in the
// lower right quarter.
std::vector<Picture> DrawBoardPictures();

// Where the cell's reference point lies inside the centred glow and shadow pictures.
struct HaloMetrics {
  static constexpr int kWidth = 136;
  static constexpr int kHeight = 128;
};

// The colour-bonus flash is drawn centred on the plate's centre and covers a whole piece
// standing on the plate.
struct FlashMetrics {
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 62;
};

}  // namespace gwdata
