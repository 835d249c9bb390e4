#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// One row of the high-score table. An entry in progress shows a player's unfinished game; it
// is shown beside the finished ones but never saved.
struct HighScore {
    std::string name;
    int32_t score = 0;
    bool inProgress = false;
};

using HighScoreTable = std::vector<HighScore>;

// "HighScores.dat" keeps 21 entries at most: reading stops once the table holds more than 20.
inline constexpr std::size_t kHighScoresRead = 21;

// The line encoding of the high-score file: codes 32 to 255 rotate by 51 within that range,
// lower codes stay. DecodeScoreLine undoes EncodeScoreLine.
std::string EncodeScoreLine(std::string_view line);
std::string DecodeScoreLine(std::string_view line);

// The table from the file's text; lines that do not decode to a name and a whole score are
// skipped.
HighScoreTable ParseHighScores(std::string_view text);
// The file's text: one encoded line per finished entry, each ended by CR LF.
std::string HighScoresText(const HighScoreTable& table);

// A missing or unreadable file gives an empty table.
HighScoreTable LoadHighScores(const std::string& path);
// Written through a temporary file and a rename. Throws GameError.
void SaveHighScores(const std::string& path, const HighScoreTable& table);

// Inserts the entry after every entry with an equal or higher score, so an earlier equal score
// stays ahead; returns its index.
std::size_t AddHighScore(HighScoreTable& table, HighScore entry);

}  // namespace gw
