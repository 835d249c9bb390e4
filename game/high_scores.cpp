/*
 * Reads, writes and ranks the high-score table, storing each entry as an XML-like line whose
 * characters are rotated by a fixed amount. Loading splits the text into lines, decodes each, and
 * keeps only the lines that have a name and a whole score. Saving writes only finished entries and
 * hands the text to WriteFileAtomically.
 */
#include "game/high_scores.h"

#include <fstream>
#include <iterator>

#include "core/ini_file.h"
#include "core/text_helpers.h"
#include "core/xml_parser.h"
#include "game/name_escape.h"

namespace gw {
namespace {

// Rotation works over codes 32 to 255, so 224 codes; control characters such as CR and LF stay as
// they are.
constexpr int kRotation = 51;
constexpr int kFirstCode = 32;
constexpr int kCodeCount = 256 - kFirstCode;

std::string Rotate(std::string_view line, int by) {
    std::string out(line);
    for (char& ch : out) {
        const int code = static_cast<unsigned char>(ch);
        if (code >= kFirstCode) {
            // Adding kCodeCount keeps the sum positive when decoding with a negative step.
            // Example: 'A' (65) encodes to (33+51)%224+32 = 116, and 116 decodes to
            // (84-51+224)%224+32 = 65.
            const int rotated = (code - kFirstCode + by + kCodeCount) % kCodeCount + kFirstCode;
            ch = static_cast<char>(static_cast<unsigned char>(rotated));
        }
    }
    return out;
}

// The name is stored XML-escaped, so a double quote in it cannot end the attribute early.
std::string EntryLine(const HighScore& entry) {
    return "<High name=\"" + EscapeName(entry.name) + "\" score=\"" + std::to_string(entry.score) + "\" />";
}

// The score is looked for after the name's closing quote, so a name that itself ends in
// "score=" cannot hide the real score; a line with the score first is read too.
std::optional<int> ScoreOf(const std::string& line) {
    // The 6 skipped below is the length of name=".
    const std::size_t name = line.find("name=\"");
    const std::size_t nameEnd = name == std::string::npos ? std::string::npos : line.find('"', name + 6);
    if (nameEnd != std::string::npos) {
        if (const std::optional<int> score = ParseInt(GetAttrValue(std::string_view(line).substr(nameEnd + 1), "score"))) {
            return score;
        }
    }
    return ParseInt(GetAttrValue(line, "score"));
}

}  // namespace

std::string EncodeScoreLine(std::string_view line) { return Rotate(line, kRotation); }

std::string DecodeScoreLine(std::string_view line) { return Rotate(line, -kRotation); }

HighScoreTable ParseHighScores(std::string_view text) {
    HighScoreTable table;
    for (const std::string& encoded : SplitTextLines(text)) {
        // Stops once 21 entries are kept; later lines are never decoded.
        if (table.size() >= kHighScoresRead) {
            break;
        }
        const std::string line = DecodeScoreLine(encoded);
        const std::optional<int> score = ScoreOf(line);
        if (line.find("name=\"") == std::string::npos || !score) {
            continue;
        }
        // Every loaded entry counts as finished.
        table.push_back({UnescapeName(GetAttrValue(line, "name")), *score, false});
    }
    return table;
}

std::string HighScoresText(const HighScoreTable& table) {
    std::string text;
    for (const HighScore& entry : table) {
        // Entries in progress stay on screen but are left out of the file.
        if (!entry.inProgress) {
            text += EncodeScoreLine(EntryLine(entry)) + "\r\n";
        }
    }
    return text;
}

HighScoreTable LoadHighScores(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file is no error and gives an empty table.
    if (!in) {
        return {};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseHighScores(text);
}

void SaveHighScores(const std::string& path, const HighScoreTable& table) {
    WriteFileAtomically(path, HighScoresText(table));
}

std::size_t AddHighScore(HighScoreTable& table, HighScore entry) {
    std::size_t at = 0;
    // Equal scores are passed, so with scores 500, 300, 300 a new 300 goes to index 3.
    while (at < table.size() && table[at].score >= entry.score) {
        ++at;
    }
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    return at;
}

}  // namespace gw
