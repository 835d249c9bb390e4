#pragma once

#include <string>

#include "game/board_geometry.h"

namespace gw {

class GameHost;
class FileFolder;

// Reads the five binary geometry files named `base` + "_FragsTypes.dat", "_Points.dat",
// "_Frags.dat", "_Connects.dat" and "_FishkasTypes.dat", the complex types of
// "ComplexFishkaTypes.xml" and "FishCombinations.dat" from the archive, and loads the piece
// pictures. A missing file raises the archive's "Can not find" error; an index pointing outside
// the geometry raises DataIndexError.
BoardGeometry LoadBoardGeometry(FileFolder& folder, const std::string& base, GameHost& host);

}  // namespace gw
