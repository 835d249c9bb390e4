#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// Lays every picture out on a checkered sheet (so transparency shows), each with its name and
// size below it, and writes the sheet as PNG; for reviewing the art at full size. Pictures
// wider than the sheet are shown scaled down, and their label says so. Throws
// std::runtime_error when the file cannot be written.
void WriteContactSheet(const std::vector<Picture>& pictures, const std::string& path);

// The sheet of every picture the game data of `contentDir` holds
// (`gwdata contact-sheet CONTENT OUT.png`).
void WriteGameContactSheet(const std::filesystem::path& contentDir, const std::string& path);

// Every scene's panorama as the player sees it when the scene is finished, with the pictures
// of all its levels in place (`gwdata scene-sheet CONTENT OUT.png`).
Picture FinishedScene(const ScenePlan& plan);
void WriteSceneSheet(const std::filesystem::path& contentDir, const std::string& path);

}  // namespace gwdata
