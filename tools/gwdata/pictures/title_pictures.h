#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// "TitleBack.jpg": the title screen, 800 x 600: morning over the bay, the game's name across
// the sky, a signboard on the left behind the menu buttons and an open stretch of pier at the
// bottom centre where the title cat plays.
Picture DrawTitlePicture();

// "TFNormal.png" (a lighthouse keeping watch over lively water: the queue can run over) and
// "TFNoLose.png" (a sunshade on a calm beach: nothing is lost), the two game modes.
std::vector<Picture> DrawGameModePictures();

}  // namespace gwdata
