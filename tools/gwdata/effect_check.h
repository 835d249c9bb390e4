#pragma once

#include "tools/gwdata/check_problems.h"
#include "tools/gwdata/content_index.h"

namespace gwdata {

// Every effect file ("ef*.xml") loads as the game loads it and names only pictures of the
// archive (or, for the texts of font effects, a font); every effect file the game starts by
// name is there.
void CheckEffects(const ContentIndex& content, CheckProblems& problems);

}  // namespace gwdata
