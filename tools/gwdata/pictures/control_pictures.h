#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// Widths of the window buttons ("Button<width>.png" with "Over" and "Down" states), all
// kButtonHeight high.
const std::vector<int>& ButtonWidths();
inline constexpr int kButtonHeight = 34;

// Buttons in their three states, the small buttons of the game's top bar, check boxes, radio
// buttons, the slider's track and buoy thumb, the text box and its caret, the grid's sheet and
// row cursor, and the level plaque of the map.
std::vector<Picture> DrawControlPictures();

// The loading bar's groove "ProgressBack.png" and its pieces "ProgressPiece.png".
std::vector<Picture> DrawLoadingBarPictures();

}  // namespace gwdata
