#pragma once

#include <string>
#include <vector>

namespace gw {

// A small INI file: "[Section]" headers and "Key=Value" lines. Section and key names match
// without regard to letter case, as on the system the format comes from. Lines that are not
// entries (comments, blank lines) are kept, so rewriting a hand-edited file loses nothing.
class IniFile {
public:
    // Reads `path`; a missing file gives an empty INI file. Throws GameError when the file
    // exists but cannot be read.
    static IniFile Load(const std::string& path);
    static IniFile Parse(const std::string& text);

    bool HasKey(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // `fallback` when the key is missing or its value is not a decimal integer in range.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    // Sets the key, adding the section and the key at their ends when they are new. Line
    // breaks in the value become spaces and blanks around it are dropped.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);

    std::string Text() const;
    // Writes to a temporary file beside `path` and renames it over `path`, so a crash never
    // leaves a half-written file. Throws GameError on failure.
    void Save(const std::string& path) const;

private:
    struct Line {
        std::string key;  // empty for a comment or blank line
        std::string value;
        std::string raw;  // the original text of a non-entry line
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };
    const Line* Find(const std::string& section, const std::string& key) const;

    std::vector<Section> sections_;  // the first one is the unnamed part before any header
};

// Replaces `path` with `content` through a temporary file and a rename. Throws GameError.
void WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace gw
