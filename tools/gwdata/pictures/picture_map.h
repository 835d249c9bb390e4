#pragma once

#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {

// One picture of a level's picture map: the slab the plan describes (its top face raised one
// altitude step above its layer, its sides down to the layer), dressed as the part it shows
// (crates, floors, walls with windows and doors, roofs, and the small things on top).
Picture DrawPictureMapPart(const PlanPicture& part);

// Every picture-map picture of every level of the scene.
std::vector<Picture> DrawPictureMaps(const ScenePlan& plan);

}  // namespace gwdata
