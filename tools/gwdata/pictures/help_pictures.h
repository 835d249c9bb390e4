#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// The help pages' illustrations, 220 x 150 each, composed from the game's own piece, plate and
// drop-section pictures (which must be among `drawn`): "HelpFit.png" (a piece whose channel
// meets its neighbour's), "HelpLayer.png" (a finished layer falling away), "HelpDrop.png" (a
// piece thrown into the drop section), "HelpCat.png" (the cat with a bonus in mind),
// "HelpStarBomb.png" (a star and a bomb) and "HelpGlazes.png" (one piece in its three glazes).
std::vector<Picture> DrawHelpPictures(const std::vector<Picture>& drawn);

}  // namespace gwdata
