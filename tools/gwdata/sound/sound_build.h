#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/gwdata/data_entry.h"

namespace gwdata {

// Every sample (Ogg Vorbis, normalised to one loudness) and every music module (from the
// scores in content/music/*.txt) the game plays, as archive entries in a fixed order.
std::vector<DataEntry> SoundEntries(const std::filesystem::path& contentDir);

// Names of the samples the build makes, with a line each on how (for `gwdata sounds`).
std::vector<std::pair<std::string, std::string>> SampleRecipeList();

}  // namespace gwdata
