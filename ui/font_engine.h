#pragma once

#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/object_engine.h"
#include "ui/font.h"
#include "ui/font_source.h"
#include "ui/ui_graphic.h"

namespace gw {

// Keeps the game's fonts by name, loads them from font files and owns the glyph batch every
// text drawing fills, so drawing a string allocates nothing and reaches the host in one call.
class FontEngine : public ObjectEngine, public FontSource {
public:
    static constexpr size_t kGlyphBatchSize = 3000;

    FontEngine();

    // Reads a font file: its first element holds one child per property (Name, Height, Picture,
    // Metrics ...), applied in document order to a new font added to the engine. Errors of a
    // property (an unknown name, a value that does not convert) are raised after the font was
    // added; a document without elements raises GameError and adds nothing.
    Font& LoadFont(std::istream& stream);
    Font& LoadFontText(std::string_view text);

    UiFont* FindFont(const std::string& name) override;
    Font* ResolveFont(const std::string& name) const;
    // The glyph sheet names of every font that has one, separated by CR LF.
    std::string GetPictureNames() const;

    // The shared batch the fonts fill before calling the host's ExtDraw.
    std::span<GlyphDraw> GlyphBatch() { return batch_; }

    // The host that draws the glyph batches; not owned.
    UiGraphic* Graphic = nullptr;

private:
    std::vector<GlyphDraw> batch_;
};

}  // namespace gw
