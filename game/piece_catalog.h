#pragma once

#include <string>
#include <vector>

#include "game/board_geometry.h"

namespace gw {

class GameHost;

// Appends the complex piece types of a "ComplexFishkaTypes.xml" document to the catalogue.
// Throws DataIndexError for a type without cells (it could never be put or drawn).
void ReadComplexTypes(BoardGeometry& geo, const std::string& text, const std::string& fileName);

// The combinations of a "FishCombinations.dat" text, read line by line.
std::vector<PieceCombination> ReadCombinations(const std::string& text);

// Loads the colour pictures of every piece type (the three colours and the two coloured ones
// with their symbols) that the picture store does not have yet.
void LoadPiecePictures(const BoardGeometry& geo, GameHost& host);

}  // namespace gw
