#include "game/level_sections.h"

#include <sstream>

#include "core/kel_xml_tag.h"
#include "game/xml_values.h"

namespace gw {

namespace {

void ReadFrags(GameContext& ctx, Layer& layer, const std::string& text, const std::string& fileName) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const int frag = StrictInt(word);
        if (!ctx.geo.IsFrag(frag)) {
            throw DataIndexError(fileName, "frag number", frag);
        }
        layer.frags.push_back(frag);
        layer.variant.push_back(ctx.random.Next(3));
    }
}

// Pieces lying on the layer from the start. A missing attribute repeats the previous value.
void ReadFishkas(GameContext& ctx, Layer& layer, const TKelXMLTag& fishkas, const std::string& fileName) {
    int frag = 0;
    int type = 0;
    for (int i = 0; i < fishkas.TagCount(); ++i) {
        const TKelXMLTag& tag = *fishkas.GetTag(i);
        if (tag.Name != "Fishka") {
            continue;
        }
        frag = Attr(tag, "frag") ? AttrIntOrZero(tag, "frag") : frag;
        type = Attr(tag, "type") ? AttrIntOrZero(tag, "type") : type;
        if (!layer.HasFrag(frag)) {
            throw DataIndexError(fileName, "frag number of a piece", frag);
        }
        if (type < 0 || type >= static_cast<int>(ctx.geo.simpleTypes.size())) {
            throw DataIndexError(fileName, "piece type", type);
        }
        if (layer.IsOccupied(frag)) {
            continue;
        }
        Fishka piece;
        piece.type = type;
        piece.state = kStateBoard;
        piece.x = ctx.geo.RefX(frag);
        piece.y = ctx.geo.RefY(frag);
        ctx.s.pieces.push_back(piece);
        layer.AppendOccupied(frag, type, static_cast<int>(ctx.s.pieces.size()) - 1);
    }
}

void ReadPics(GameContext& ctx, Layer& layer, const TKelXMLTag& map, const std::string& fileName) {
    const int pictureTypes = static_cast<int>(ctx.s.settings.pictureMap.size());
    for (int i = 0; i < map.TagCount(); ++i) {
        const TKelXMLTag& tag = *map.GetTag(i);
        if (tag.Name != "Pic") {
            continue;
        }
        const LayerPic pic{AttrIntOrZero(tag, "frag"), AttrIntOrZero(tag, "type")};
        if (!ctx.geo.IsFrag(pic.frag)) {
            throw DataIndexError(fileName, "frag number of a picture", pic.frag);
        }
        if (pic.type < 0 || pic.type >= pictureTypes) {
            throw DataIndexError(fileName, "picture type", pic.type);
        }
        layer.pics.push_back(pic);
    }
}

void ReadLayer(GameContext& ctx, const TKelXMLTag& tag, const std::string& fileName) {
    Layer layer;
    layer.blockPicture = Attr(tag, "BlockPicture").value_or("CubicColor2.png");
    layer.altitude = AttrStrictInt(tag, "Altitude", 0);
    layer.active = layer.altitude == 0;
    GuardSection("Fishkas tag error!", [&] {
        if (const TKelXMLTag* frags = tag.TagByName("Frags")) {
            ReadFrags(ctx, layer, frags->Text, fileName);
        }
        if (const TKelXMLTag* fishkas = tag.TagByName("Fishkas")) {
            ReadFishkas(ctx, layer, *fishkas, fileName);
        }
    });
    GuardSection("PictureMap tag error!", [&] {
        if (const TKelXMLTag* map = tag.TagByName("PictureMap")) {
            ReadPics(ctx, layer, *map, fileName);
        }
    });
    ctx.s.layers.push_back(std::move(layer));
}

}  // namespace

void ReadLayers(GameContext& ctx, const TKelXMLTag& layers, const std::string& fileName) {
    for (int i = 0; i < layers.TagCount(); ++i) {
        ReadLayer(ctx, *layers.GetTag(i), fileName);
    }
}

}  // namespace gw
