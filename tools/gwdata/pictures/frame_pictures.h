#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// The frame round the board, the queue's backdrop, the drop section and the next-piece
// progress bar with its segments.
std::vector<Picture> DrawFramePictures();

// "DropSection.png": the whirlpool tub where pieces are thrown away.
Picture DrawDropSection();
// "GProgress.png" and its green and red segments.
std::vector<Picture> DrawProgressPictures();

}  // namespace gwdata
