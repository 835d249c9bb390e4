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
// row cursor, the loading bar's groove and pieces, and the level plaque of the map.
std::vector<Picture> DrawControlPictures();

}  // namespace gwdata
