/*
 * Reads the gameplay tuning values and the scene map's path points from XML text. ReadGameParams
 * first unscrambles the bytes with the players' key when they are not plain text, then parses
 * them. A wrong or missing root element gives default values. LoadGameParams and LoadPathPoints
 * only fetch the bytes, from disk or from the archive folder, and hand them to the matching Read
 * function.
 */
#include "game/game_params.h"

#include <fstream>
#include <iterator>

#include "assets/file_folder.h"
#include "core/xml_parser.h"
#include "core/scramble_stream.h"
#include "core/xml_text.h"
#include "game/xml_values.h"

namespace gw {

namespace {

// A missing child tag gives an empty string, which the callers convert instead of failing.
std::string ChildText(const XmlTag& root, const char* name) {
    const XmlTag* tag = root.TagByName(name);
    return tag != nullptr ? tag->Text : std::string();
}

}  // namespace

GameParams ReadGameParams(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> plain(bytes.begin(), bytes.end());
    // Both plain and scrambled files are accepted, and the check decides which one this is.
    if (!IsPlainText(plain)) {
        plain = ScrambleStream(plain, kPlayersKey);
    }
    XmlParser doc;
    doc.LoadFromText(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
    GameParams p;
    const XmlTag* root = doc.GetTag(0);
    // A document with any other root is ignored, so every field keeps its default.
    if (root == nullptr || root->Name != "GamePlayParams") {
        return p;
    }
    p.pieceShiftYUp = IntOrZero(ChildText(*root, "FishkaShiftYUp"));
    p.bonusBornProb = StrToFloatZero(ChildText(*root, "BonusBornProb"));
    p.checkBornBonusTime = IntOrZero(ChildText(*root, "CheckBornBonusTime"));
    p.bonusLifeTime = IntOrZero(ChildText(*root, "BonusLifeTime"));
    return p;
}

GameParams LoadGameParams(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return GameParams{};
    }
    // Reads the whole file as raw bytes; the stream is binary so that scrambled content is not
    // altered.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadGameParams(bytes);
}

std::vector<MapPathPoint> ReadPathPoints(const std::string& text) {
    XmlParser doc;
    doc.LoadFromText(text);
    std::vector<MapPathPoint> points;
    const XmlTag* root = doc.GetTag(0);
    if (root == nullptr || root->Name != "PathPoints") {
        return points;
    }
    for (int i = 0; i < root->TagCount(); ++i) {
        const XmlTag& tag = *root->GetTag(i);
        // A missing x or y attribute passes an empty string to StrictInt; a point is big only when
        // Big is exactly "true".
        points.push_back(MapPathPoint{StrictInt(Attr(tag, "x").value_or("")), StrictInt(Attr(tag, "y").value_or("")),
                                   Attr(tag, "Big").value_or("") == "true"});
    }
    return points;
}

std::vector<MapPathPoint> LoadPathPoints(FileFolder& folder) {
    return ReadPathPoints(std::string(FindFileInFolder(folder, "PathPoints.xml").Text()));
}

}  // namespace gw
