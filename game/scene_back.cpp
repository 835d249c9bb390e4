#include <sstream>

#include "assets/file_folder.h"
#include "core/xml_parser.h"
#include "core/xml_tag.h"
#include "game/board_view.h"
#include "game/xml_values.h"

namespace gw {

namespace {

std::vector<PictureMapEntry> ReadPictureMapOf(const XmlTag& root) {
    std::vector<PictureMapEntry> map;
    const XmlTag* tag = root.TagByName("PictureMap");
    for (int i = 0; tag != nullptr && i < tag->TagCount(); ++i) {
        const XmlTag& pic = *tag->GetTag(i);
        if (pic.Name == "Picture") {
            std::istringstream name(pic.Text);
            PictureMapEntry e;
            name >> e.picture;
            e.dx = AttrIntOrZero(pic, "dx");
            e.dy = AttrIntOrZero(pic, "dy");
            map.push_back(std::move(e));
        }
    }
    return map;
}

std::vector<int> ReadFragList(const XmlTag& layer, const BoardGeometry& geo) {
    std::vector<int> frags;
    const XmlTag* tag = layer.TagByName("Frags");
    std::istringstream in(tag != nullptr ? tag->Text : std::string());
    std::string word;
    while (in >> word) {
        const std::optional<int> frag = ParseXmlInt(word);
        if (frag && geo.IsFrag(*frag)) {
            frags.push_back(*frag);
        }
    }
    return frags;
}

}  // namespace

void BoardView::MakeSceneBack(FileFolder* folder) {
    const GameSession& s = ctx_.session;
    surf_.DeleteSurface(kSceneBack);
    const SurfaceSize size = surf_.GetSurfaceSize(s.settings.backPicture);
    if (size.width <= 0 || size.height <= 0 || !surf_.AddEmptySurface(kSceneBack, size.width, size.height)) {
        return;
    }
    // An opaque copy stops at the screen's right edge, and the panorama is wider than the
    // screen: blended fully opaque it reaches the scene background's own edge.
    surf_.CreateAlphaChannel(s.settings.backPicture, 255);
    surf_.DrawWithAlphaChannel(s.settings.backPicture, kSceneBack, 0, 0, 255);
    for (int level = 0; folder != nullptr && level < s.levelNumber && level < static_cast<int>(s.sceneLevels.size());
         ++level) {
        DrawEarlierLevel(*folder, s.sceneLevels[static_cast<std::size_t>(level)]);
    }
}

// An earlier level's file is read only for its picture map; a level that cannot be read
// leaves its place in the panorama empty rather than stopping the game.
void BoardView::DrawEarlierLevel(FileFolder& folder, const std::string& fileName) {
    if (folder.IndexOf(fileName) < 0) {
        return;
    }
    XmlParser doc;
    try {
        doc.LoadFromText(FindFileInFolder(folder, fileName).Text());
    } catch (const std::exception&) {
        return;
    }
    const XmlTag* root = doc.GetTag(0);
    const XmlTag* layers = root != nullptr ? root->TagByName("Layers") : nullptr;
    if (layers == nullptr) {
        return;
    }
    const std::vector<PictureMapEntry> map = ReadPictureMapOf(*root);
    for (const PictureMapEntry& e : map) {
        if (!ctx_.host.HasPicture(e.picture)) {
            ctx_.host.LoadPicture(e.picture, true);
        }
    }
    // Board positions are screen positions of the level's own view; the panorama is shifted
    // by that view's offset and by the board's frame.
    const XmlTag* back = root->TagByName("BackPicture");
    const Point shift{(back != nullptr ? AttrIntOrZero(*back, "x") : 0) - 5, -5};
    for (int i = 0; i < layers->TagCount(); ++i) {
        DrawEarlierLayer(*layers->GetTag(i), map, shift);
    }
}

void BoardView::DrawEarlierLayer(const XmlTag& layer, const std::vector<PictureMapEntry>& map, Point shift) {
    const int altitude = AttrIntOrZero(layer, "Altitude");
    for (const int frag : altitude == 0 ? ReadFragList(layer, ctx_.geo) : std::vector<int>{}) {
        DrawPicture("ShadowOreol.png", kSceneBack, ctx_.geo.RefX(frag) - shadowHalo_.w + shift.x,
                    ctx_.geo.RefY(frag) - shadowHalo_.h + shift.y);
    }
    const XmlTag* pics = layer.TagByName("PictureMap");
    for (int j = 0; pics != nullptr && j < pics->TagCount(); ++j) {
        const XmlTag& pic = *pics->GetTag(j);
        const int frag = AttrIntOrZero(pic, "frag");
        const int type = AttrIntOrZero(pic, "type");
        if (pic.Name != "Pic" || !ctx_.geo.IsFrag(frag) || type < 0 || type >= static_cast<int>(map.size())) {
            continue;
        }
        const PictureMapEntry& e = map[static_cast<std::size_t>(type)];
        DrawPicture(e.picture, kSceneBack, ctx_.geo.RefX(frag) - e.dx + shift.x,
                    ctx_.geo.RefY(frag) - kAltitudeStep * (altitude + 1) - e.dy + shift.y);
    }
}

}  // namespace gw
