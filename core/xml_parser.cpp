/*
 * Loads an XML-like document into a tree of tags whose root is the parser itself, and saves it
 * back. Loading splits the text into Lines, then rejoins and scans them into typed lines (a kind
 * character followed by the content), from which MakeTags builds the nested tags. Saving rebuilds
 * Lines from the tree, joins them with CR LF and writes a file under a temporary name first.
 */
#include "core/xml_parser.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/game_error.h"
#include "core/log.h"
#include "core/xml_text.h"

namespace gw {

namespace {

// Kinds of typed lines.
constexpr char kText = '0';
constexpr char kClose = '1';
constexpr char kEmpty = '2';
constexpr char kOpen = '3';
constexpr char kHead = '4';

// Text between markup is trimmed, has its spaces normalized and passes through XMLDecode; blank
// pieces are dropped.
void AddTextPiece(std::vector<std::string>& typed, std::string_view raw) {
    const std::string piece = Trim(raw);
    if (!piece.empty()) {
        typed.push_back(kText + XMLDecode(NormalizeSpaces(piece)));
    }
}

// Classifies the markup between "<" and ">". Empty markup "<>" has no kind and is dropped.
void AddMarkup(std::vector<std::string>& typed, std::string_view inner) {
    if (inner.empty()) {
        return;
    }
    // For example, "/b" is a close, "br /" is an empty tag and "b x" is an open tag.
    if (inner.front() == '/') {
        typed.push_back(kClose + NormalizeSpaces(inner.substr(1)));
    } else if (inner.back() == '/') {
        typed.push_back(kEmpty + NormalizeSpaces(Trim(inner.substr(0, inner.size() - 1))));
    } else {
        typed.push_back(kOpen + NormalizeSpaces(Trim(inner)));
    }
}

// Scans the joined document; returns false (after logging) on an unterminated comment or head.
bool TypifyText(std::string_view s, std::vector<std::string>& typed) {
    size_t p = 0;
    while (p < s.size()) {
        const size_t lt = s.find('<', p);
        if (lt == std::string_view::npos) {
            AddTextPiece(typed, s.substr(p));
            return true;
        }
        AddTextPiece(typed, s.substr(p, lt - p));
        p = lt;
        // A comment is skipped whole and leaves no typed line.
        if (s.substr(p, 4) == "<!--") {
            const size_t end = s.find("-->", p + 4);
            if (end == std::string_view::npos) {
                WriteLog("[TKelXMLTag.MakeTypifiedLines] Comments started, but never ended!");
                return false;
            }
            p = end + 3;
        } else if (s.substr(p, 2) == "<?") {
            const size_t end = s.find("?>", p + 2);
            if (end == std::string_view::npos) {
                WriteLog("[TKelXMLTag.MakeTypifiedLines] XML Head started, but never ended!");
                return false;
            }
            typed.push_back(kHead + NormalizeSpaces(s.substr(p + 2, end - p - 2)));
            p = end + 2;
        } else {
            const size_t gt = s.find('>', p);
            if (gt == std::string_view::npos) {
                ++p;  // a lone "<": what follows reads as text
                continue;
            }
            AddMarkup(typed, s.substr(p + 1, gt - p - 1));
            p = gt + 1;
        }
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        // CR LF counts as one break, and a lone CR or LF counts as one each. So "a\r\nb\n" gives a
        // and b, while "a\n\nb" keeps an empty middle line.
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Only a non-empty remainder becomes a line, so a final line break adds no empty line.
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

XmlParser::XmlParser() : XmlTag("root") {}

void XmlParser::LoadFromFile(const std::string& fileName) {
    // Binary mode keeps the CR bytes for SplitTextLines to see.
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        throw GameError("Cannot open file " + fileName);
    }
    LoadFromStream(file);
}

void XmlParser::LoadFromStream(std::istream& stream) {
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    LoadFromText(text);
}

void XmlParser::LoadFromText(std::string_view text) {
    Lines = SplitTextLines(text);
    MakeTypifiedLines();
    MakeTags();
}

void XmlParser::MakeTypifiedLines() {
    std::string joined;
    // Rejoining lets markup and text span line breaks.
    for (const std::string& line : Lines) {
        joined += line;
        joined += "\r\n";
    }
    std::vector<std::string> typed;
    // On an unterminated comment or head, all typed lines are dropped, so the document loads with
    // no tags.
    if (!TypifyText(joined, typed)) {
        typed.clear();
    }
    Lines = std::move(typed);
}

void XmlParser::MakeTags() {
    // Starts from an empty root, so loading again replaces the tree instead of adding to it.
    ClearTags();
    ClearAttributes();
    XmlTag* current = this;
    int depth = 0;
    for (const std::string& line : Lines) {
        if (line.empty()) {
            continue;
        }
        const std::string_view content = std::string_view(line).substr(1);
        switch (line.front()) {
        case kHead: {
            XmlTag head;
            try {
                head.ParseTagString(content);
            } catch (const GameError&) {
                // Logged; the head keeps what was read before the error.
            }
            // The parsed head is handed to Assign on the parser itself. Nesting then restarts at
            // the root, so a head that follows tags puts later tags back at the top level.
            Assign(&head);
            current = this;
            depth = 0;
            break;
        }
        case kOpen:
            // Nesting past kMaxDepth abandons the whole document, clearing the tags and attributes
            // read so far.
            if (depth == kMaxDepth) {
                WriteLog("[TKelXMLTag.MakeTags] Tags nested too deep!");
                ClearTags();
                ClearAttributes();
                return;
            }
            current = current->AddTagByString(content);
            ++depth;
            break;
        case kEmpty:
            current->AddTagByString(content);
            break;
        case kClose:
            // A closing tag at the top level has nothing to close and is ignored.
            if (current->Parent() != nullptr) {
                // A closing tag's name is not compared with the open tag's; any close moves up one
                // level.
                current = current->Parent();
                --depth;
            }
            break;
        case kText:
            // The text is assigned, not appended, so of several text pieces in one tag only the
            // last stays.
            current->Text = std::string(content);
            break;
        default:
            break;
        }
    }
}

void XmlParser::MakeLines() {
    std::string text;
    // The head is written back only when the root is named xml, and it is built from the root's
    // attributes.
    if (Name == "xml") {
        text = "<?xml";
        for (int i = 0; i < AttributeCount(); ++i) {
            text += GetAttribute(i)->AttributeText();
        }
        text += "?>\r\n";
    }
    for (int i = 0; i < TagCount(); ++i) {
        // Each top-level tag appends its text starting at level 0; the result is split again, so
        // Lines holds one entry per output line.
        GetTag(i)->AppendTagText(text, 0);
    }
    Lines = SplitTextLines(text);
}

std::string XmlParser::SaveToText() {
    MakeLines();
    std::string text;
    // Every line ends in CR LF, the last one included.
    for (const std::string& line : Lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void XmlParser::SaveToStream(std::ostream& stream) { stream << SaveToText(); }

void XmlParser::SaveToFile(const std::string& fileName) {
    const std::string text = SaveToText();
    // Writing a temporary file first leaves an existing file untouched if the write fails; the
    // rename then replaces it.
    const std::string tempName = fileName + ".tmp";
    {
        std::ofstream file(tempName, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        // Checked after close, so a failed flush also counts; the partial temporary file is
        // removed before throwing.
        if (!file) {
            std::remove(tempName.c_str());
            throw GameError("Cannot save file " + fileName);
        }
    }
    std::error_code error;
    std::filesystem::rename(tempName, fileName, error);
    if (error) {
        std::remove(tempName.c_str());
        throw GameError("Cannot save file " + fileName);
    }
}

}  // namespace gw
