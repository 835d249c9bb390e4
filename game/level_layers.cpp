/*
 * Reads the Layers section of a level document into ctx.session.layers, one Layer per child tag,
 * in tag order. Each layer takes its frag list, the pieces already lying on it and its picture
 * map. Every frag, piece type and picture type is checked against the board geometry or the
 * level's picture map, and a bad value throws DataIndexError. Preset pieces are appended to
 * ctx.session.pieces, and the layer records them by their index there. ReadPics depends on the
 * level's picture map having been read before the layers.
 */
#include "game/level_sections.h"

#include <sstream>

#include "core/xml_tag.h"
#include "game/xml_values.h"

namespace gw {

namespace {

// The text is whitespace-separated frag numbers. Each frag gets a random value from Next(3),
// stored at the same index in variant.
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
void ReadPieces(GameContext& ctx, Layer& layer, const XmlTag& pieces, const std::string& fileName) {
    // frag and type carry over between tags. For example, tags (frag=4, type=1) then (type=2)
    // place a type-1 piece on frag 4; the second tag is then skipped because frag 4 is occupied.
    int frag = 0;
    int type = 0;
    for (int i = 0; i < pieces.TagCount(); ++i) {
        const XmlTag& tag = *pieces.GetTag(i);
        if (tag.Name != "Fishka") {
            continue;
        }
        frag = Attr(tag, "frag") ? AttrIntOrZero(tag, "frag") : frag;
        type = Attr(tag, "type") ? AttrIntOrZero(tag, "type") : type;
        // The piece must lie on one of this layer's frags, so Frags has to be read first, as
        // ReadLayer does.
        if (!layer.HasFrag(frag)) {
            throw DataIndexError(fileName, "frag number of a piece", frag);
        }
        if (type < 0 || type >= static_cast<int>(ctx.geo.simpleTypes.size())) {
            throw DataIndexError(fileName, "piece type", type);
        }
        // A later piece on an occupied frag is validated and then silently dropped.
        if (layer.IsOccupied(frag)) {
            continue;
        }
        Piece piece;
        piece.type = type;
        piece.state = kStateBoard;
        piece.x = ctx.geo.RefX(frag);
        piece.y = ctx.geo.RefY(frag);
        ctx.session.pieces.push_back(piece);
        // This is the index of the piece just pushed, which links the layer's entry to
        // ctx.session.pieces.
        layer.AppendOccupied(frag, type, static_cast<int>(ctx.session.pieces.size()) - 1);
    }
}

void ReadPics(GameContext& ctx, Layer& layer, const XmlTag& map, const std::string& fileName) {
    const int pictureTypes = static_cast<int>(ctx.session.settings.pictureMap.size());
    for (int i = 0; i < map.TagCount(); ++i) {
        const XmlTag& tag = *map.GetTag(i);
        if (tag.Name != "Pic") {
            continue;
        }
        const LayerPic pic{AttrIntOrZero(tag, "frag"), AttrIntOrZero(tag, "type")};
        if (!ctx.geo.IsFrag(pic.frag)) {
            throw DataIndexError(fileName, "frag number of a picture", pic.frag);
        }
        // pictureTypes comes from settings.pictureMap, which the loader reads before the layers.
        if (pic.type < 0 || pic.type >= pictureTypes) {
            throw DataIndexError(fileName, "picture type", pic.type);
        }
        layer.pics.push_back(pic);
    }
}

void ReadLayer(GameContext& ctx, const XmlTag& tag, const std::string& fileName) {
    Layer layer;
    layer.blockPicture = Attr(tag, "BlockPicture").value_or("CubicColor2.png");
    layer.altitude = AttrStrictInt(tag, "Altitude", 0);
    // Only altitude-0 layers start active. Higher layers are activated later by ActivateNextLayer,
    // once their supports are complete.
    layer.active = layer.altitude == 0;
    GuardSection("Fishkas tag error!", [&] {
        if (const XmlTag* frags = tag.TagByName("Frags")) {
            ReadFrags(ctx, layer, frags->Text, fileName);
        }
        if (const XmlTag* pieces = tag.TagByName("Fishkas")) {
            ReadPieces(ctx, layer, *pieces, fileName);
        }
    });
    GuardSection("PictureMap tag error!", [&] {
        if (const XmlTag* map = tag.TagByName("PictureMap")) {
            ReadPics(ctx, layer, *map, fileName);
        }
    });
    ctx.session.layers.push_back(std::move(layer));
}

}  // namespace

void ReadLayers(GameContext& ctx, const XmlTag& layers, const std::string& fileName) {
    for (int i = 0; i < layers.TagCount(); ++i) {
        ReadLayer(ctx, *layers.GetTag(i), fileName);
    }
}

}  // namespace gw
