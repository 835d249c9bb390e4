// Feeds arbitrary bytes to the high-score file reader; whatever loads must write back and read
// again to the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/high_scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const gw::HighScoreTable table = gw::ParseHighScores(std::string_view(reinterpret_cast<const char*>(data), size));
    if (table.size() > gw::kHighScoresRead) {
        std::abort();
    }
    const gw::HighScoreTable again = gw::ParseHighScores(gw::HighScoresText(table));
    if (again.size() != table.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (again[i].name != table[i].name || again[i].score != table[i].score) {
            std::abort();
        }
    }
    return 0;
}
