#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gw {

class FileFolder;

struct GameParams {
    int pieceShiftYUp = 0;      // pixels a piece on the board is drawn above its frag
    double bonusBornProb = 0;    // chance of a bonus at each bonus check
    int checkBornBonusTime = 0;  // ms between bonus checks
    int bonusLifeTime = 0;       // ms a bonus stays
};

struct MapPathPoint {
    int x = 0;
    int y = 0;
    bool big = false;
};

// Reads "GameParams.xml" from disk; plain or scrambled with the players' key. A missing file
// leaves every value at 0.
GameParams LoadGameParams(const std::string& path);
GameParams ReadGameParams(std::span<const uint8_t> bytes);

// The scene map path of "PathPoints.xml" from the archive.
std::vector<MapPathPoint> LoadPathPoints(FileFolder& folder);
std::vector<MapPathPoint> ReadPathPoints(const std::string& text);

}  // namespace gw
