#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/xml_tag.h"

namespace gw {

// The root of an XML document and its reader and writer. Not a conforming XML parser: it knows
// elements, double-quoted attributes, text, comments and one <? ?> head, reads 8-bit text as is,
// and writes a fixed layout (tabs, CR LF, short text on the tag's line).
//
// Reading never throws for malformed markup: errors are logged, the faulty tag is cut short or
// the document yields no tags. Only a file that cannot be opened throws.
class XmlParser : public XmlTag {
public:
    XmlParser();

    // After loading: the typed lines (kind character + content). Before saving: the output lines.
    std::vector<std::string> Lines;

    // Throws GameError "Cannot open file <name>" when the file cannot be read.
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(std::istream& stream);
    // Loads from text already in memory (for example an archive entry).
    void LoadFromText(std::string_view text);

    // First reading pass: turns Lines (the file's text lines) into typed lines.
    void MakeTypifiedLines();
    // Second pass: rebuilds the tree from the typed lines; running it again gives the same tree.
    void MakeTags();

    // Serialises the tree into Lines.
    void MakeLines();
    // MakeLines, then every line followed by CR LF.
    void SaveToStream(std::ostream& stream);
    std::string SaveToText();
    // Writes through a temporary file renamed over the old one, so a failed save loses nothing.
    // Throws GameError "Cannot save file <name>" on failure.
    void SaveToFile(const std::string& fileName);

    // Deeper nesting than this is treated as a malformed document (it would exhaust the stack).
    static constexpr int kMaxDepth = 1000;
};

// Splits text into lines at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitTextLines(std::string_view text);

}  // namespace gw
