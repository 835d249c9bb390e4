#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// The summary of a run that --report writes at exit (read by end-to-end tests and the
// autoplay player).
struct GameReport {
    int32_t GameState = 0;
    int Scene = 0;
    int Level = 0;
    int64_t Score = 0;
    std::vector<std::string> Windows;  // open interface windows, bottom first
    int64_t Frames = 0;                // frames drawn
    uint64_t StateHash = 0;            // of the level in play; 0 when none
    std::string Player;                // the current player's name; "" when there is none

    std::string ToJson() const;
    // Throws GameError when the file cannot be written.
    void Save(const std::string& path) const;
};

// `text` as a JSON string literal, quotes included. Bytes above 127 are taken as Latin-1,
// the game's 8-bit text.
std::string JsonString(const std::string& text);
// `text` as a JSON string literal when it is UTF-8 (player names): its bytes above 127 stay.
std::string JsonUtf8String(const std::string& text);

}  // namespace gw
