#pragma once

#include <string>
#include <vector>

#include "tools/gwdata/piece_catalog.h"
#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// Every piece picture: each one-cell type and each four-cell type (its picture base name is
// its type name) in the three colours, the stars and the bomb; the two coloured ones also with
// the colour's symbol ("_1s", "_2s").
std::vector<Picture> DrawPiecePictures(const std::vector<OneCellType>& simple,
                                       const std::vector<FourCellType>& blocks);

}  // namespace gwdata
