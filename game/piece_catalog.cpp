/*
 * Reads the piece catalogue data: complex piece types from an XML document into the board
 * geometry, and piece combinations from a line-based text. It also asks the host for the colour
 * pictures of the known types. Types must be read before their pictures are requested, because
 * each picture name is built from a type's image, and each cell's simple type is looked up by name
 * in the geometry.
 */
#include "game/piece_catalog.h"

#include <algorithm>

#include "core/xml_parser.h"
#include "core/text_helpers.h"
#include "game/data_error.h"
#include "game/game_host.h"
#include "game/xml_values.h"

namespace gw {

namespace {

// A child tag other than FishIn still yields a default cell that is added to the type, so stray
// tags count toward the cell count.
PieceCell ReadCell(const BoardGeometry& geo, const XmlTag& tag) {
    PieceCell cell;
    if (tag.Name != "FishIn") {
        return cell;
    }
    cell.frag = AttrIntOrZero(tag, "Frag");
    // A negative lookup result is clamped to simple type 0.
    cell.simpleType = std::max(0, geo.SimpleTypeByName(Attr(tag, "Type").value_or("")));
    // Only the digits 1 to 9 are kept, so "1, 3" gives {1, 3}.
    for (const char c : Attr(tag, "ConnectedBorders").value_or("")) {
        if (c >= '1' && c <= '9') {
            cell.connectedBorders.push_back(c - '0');
        }
    }
    return cell;
}

}  // namespace

void ReadComplexTypes(BoardGeometry& geo, const std::string& text, const std::string& fileName) {
    XmlParser doc;
    doc.LoadFromText(text);
    const XmlTag* root = doc.GetTag(0);
    if (root == nullptr || root->Name != "ComplexFishkaTypes") {
        return;
    }
    for (int i = 0; i < root->TagCount(); ++i) {
        const XmlTag& tag = *root->GetTag(i);
        if (tag.Name != "FishkaType") {
            continue;
        }
        PieceType t;
        t.name = Attr(tag, "Name").value_or("");
        t.nextRotateName = Attr(tag, "NextRotateName").value_or("");
        t.width = AttrIntOrZero(tag, "Width");
        t.height = AttrIntOrZero(tag, "Height");
        // Without an Image attribute the type's name is used; either way the picture base is cut
        // to kMaxTypeName characters.
        t.image = Attr(tag, "Image").value_or(t.name).substr(0, kMaxTypeName);
        for (int j = 0; j < tag.TagCount(); ++j) {
            t.cells.push_back(ReadCell(geo, *tag.GetTag(j)));
        }
        // This runs after all child tags are read, so only a FishkaType with no child tags at all
        // throws.
        if (t.cells.empty()) {
            throw DataIndexError(fileName, "cell count of type " + t.name + ":", 0);
        }
        geo.pieceTypes.push_back(std::move(t));
    }
}

std::vector<PieceCombination> ReadCombinations(const std::string& text) {
    std::vector<PieceCombination> result;
    for (const std::string& line : SplitTextLines(text)) {
        // Tags are found by substring, and the branches exclude each other, so a line feeds at
        // most one of them. A FishkaInStamp before any combination or stamp is dropped.
        if (line.find("<FishkaCombination>") != std::string::npos) {
            result.emplace_back();
        } else if (line.find("<Stamp>") != std::string::npos) {
            // A stamp outside any combination has nowhere to go and is skipped.
            if (!result.empty()) {
                result.back().emplace_back();
            }
        } else if (line.find("<FishkaInStamp") != std::string::npos && !result.empty() && !result.back().empty()) {
            result.back().back().push_back(FishInStamp{IntOrZero(GetAttrValue(line, "x")),
                                                       IntOrZero(GetAttrValue(line, "y")),
                                                       IntOrZero(GetAttrValue(line, "type"))});
        }
    }
    return result;
}

void LoadPiecePictures(const BoardGeometry& geo, GameHost& host) {
    for (const PieceType& t : geo.pieceTypes) {
        // Five pictures per type: the plain one, the two numbered colours, and the same two with
        // the "s" symbol suffix, matching what ColourSuffix produces for colours 1 and 2.
        for (const char* suffix : {".png", "_1.png", "_2.png", "_1s.png", "_2s.png"}) {
            const std::string name = t.image + suffix;
            // Only missing pictures are requested, so a second call after more types are appended
            // loads only the new ones.
            if (!host.HasPicture(name)) {
                host.LoadPicture(name, true);
            }
        }
    }
}

}  // namespace gw
