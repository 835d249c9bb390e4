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
    std::string Language;              // the code of the language in use ("ENU")

    std::string ToJson() const;
    // Throws GameError when the file cannot be written.
    void Save(const std::string& path) const;
};

// `text` as a JSON string literal, quotes included. Bytes above 127 are taken as Latin-1,
// the game's 8-bit text.
std::string JsonString(const std::string& text);

}  // namespace gw
