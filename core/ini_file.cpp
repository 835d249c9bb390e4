/*
 * Reads, edits and writes INI text. Parse splits text into sections of lines and keeps non-entry
 * lines verbatim. Lookups walk sections and keys without regard to case. Writes update a key in
 * place or append it. Text rebuilds the file, and Save hands that text to WriteFileAtomically,
 * which goes through a temporary file and a rename.
 */
#include "core/ini_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/game_error.h"

namespace gw {
namespace {

// The comparison goes byte by byte through tolower. The cast to unsigned char keeps bytes above
// 127 from reaching tolower as negative values.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Carriage return counts as a blank because getline splits only on LF, which leaves the CR of CR
// LF files on each line; an all-blank string gives an empty result.
std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

// A file that cannot be opened is treated as missing and gives an empty INI file; only a stream
// that goes bad while reading throws.
IniFile IniFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Parse("");
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw GameError("Cannot read \"" + path + "\"");
    }
    return Parse(text.str());
}

IniFile IniFile::Parse(const std::string& text) {
    IniFile ini;
    // Index 0 is always the unnamed section, so entries before any header have a place and Text
    // writes no header for them.
    ini.sections_.push_back(Section{});
    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        const std::string line = Trim(raw);
        // A header needs brackets at both ends after trimming; "[]" gives a section with an empty
        // name.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            ini.sections_.push_back(Section{Trim(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        const size_t eq = line.find('=');
        const std::string key = eq != std::string::npos ? Trim(line.substr(0, eq)) : std::string();
        // A line with no '=', an empty key (for example "=x"), or a ';' or '#' at the start is
        // kept as raw text; "; a=b" stays a comment.
        const bool isEntry = !key.empty() && line.front() != ';' && line.front() != '#';
        if (isEntry) {
            ini.sections_.back().lines.push_back(Line{key, Trim(line.substr(eq + 1)), {}});
        } else if (!line.empty()) {
            ini.sections_.back().lines.push_back(Line{{}, {}, line});
        }
    }
    return ini;
}

// Every section with a matching name is searched in file order, so when a section name repeats,
// the first matching key in the earliest such section wins.
const IniFile::Line* IniFile::Find(const std::string& section, const std::string& key) const {
    for (const Section& s : sections_) {
        if (!SameName(s.name, section)) {
            continue;
        }
        for (const Line& line : s.lines) {
            if (!line.key.empty() && SameName(line.key, key)) {
                return &line;
            }
        }
    }
    return nullptr;
}

bool IniFile::HasKey(const std::string& section, const std::string& key) const {
    return Find(section, key) != nullptr;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    const Line* line = Find(section, key);
    return line != nullptr ? line->value : fallback;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    const std::string text = ReadString(section, key, "");
    // from_chars rejects a leading '+', so one is skipped; "+" alone is left as it is and fails.
    // "+12" gives 12, while "12abc" falls back because ptr stops short of end, and so does an
    // out-of-range number.
    const char* begin = text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return (text.empty() || ec != std::errc() || ptr != end) ? fallback : value;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& text) {
    // A line break inside a value would start a new line of the file and corrupt it; blanks
    // around a value would not survive reading it back.
    std::string value = text;
    std::replace_if(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    value = Trim(value);
    // A default-constructed IniFile has no sections, so the unnamed one is added first; the search
    // below starts after it, so writing never lands in the unnamed part, even for an empty section
    // name.
    if (sections_.empty()) {
        sections_.push_back(Section{});
    }
    auto s = std::find_if(sections_.begin() + 1, sections_.end(),
                          [&](const Section& candidate) { return SameName(candidate.name, section); });
    if (s == sections_.end()) {
        sections_.push_back(Section{section, {}});
        s = sections_.end() - 1;
    }
    // The first matching key in the first matching named section is updated; otherwise the key is
    // appended at that section's end.
    for (Line& line : s->lines) {
        if (!line.key.empty() && SameName(line.key, key)) {
            line.value = value;
            return;
        }
    }
    s->lines.push_back(Line{key, value, {}});
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

std::string IniFile::Text() const {
    std::string out;
    for (size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (i > 0) {
            // Each header after the first output is preceded by a line break; when the unnamed
            // part wrote nothing, the text starts directly with "[".
            out += (out.empty() ? "[" : "\n[") + s.name + "]\n";
        }
        for (const Line& line : s.lines) {
            out += line.key.empty() ? line.raw + "\n" : line.key + "=" + line.value + "\n";
        }
    }
    return out;
}

void IniFile::Save(const std::string& path) const { WriteFileAtomically(path, Text()); }

// The temporary file is path plus ".tmp", truncated if it already exists.
void WriteFileAtomically(const std::string& path, const std::string& content) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << content;
        // The explicit flush surfaces a write error here, so a failed write removes the temporary
        // file and throws before any rename.
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            throw GameError("Cannot write \"" + path + "\"");
        }
    }
    // The inner scope has already closed the stream, so the file is complete and closed when it is
    // renamed; if the rename fails, the temporary file is removed.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        throw GameError("Cannot write \"" + path + "\"");
    }
}

}  // namespace gw
