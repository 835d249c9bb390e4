// Feeds arbitrary bytes to the font loader, then measures and draws texts with every font it
// made, including characters without glyphs and a text longer than the glyph batch.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_error.h"
#include "ui/font_engine.h"
#include "ui/null_graphic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    gw::NullUiGraphic graphic;
    gw::FontEngine fonts;
    fonts.Graphic = &graphic;
    try {
        fonts.LoadFontText(text);
    } catch (const gw::GameError&) {
        // Bad files are reported; whatever was added must still be safe to use.
    }
    const std::u16string samples[] = {u"", u" ", u"A", u"\uffff", u"Gull Wake \u00e9\u0416",
                                      std::u16string(3100, u'x')};
    for (int i = 0; i < fonts.Count(); ++i) {
        auto* font = dynamic_cast<gw::Font*>(fonts.Object(i));
        for (const std::u16string& sample : samples) {
            font->TextWidth(sample);
            font->DrawText(-5, 7, sample, 255, 0);
            font->HasChar(sample.empty() ? u'\0' : sample.front());
        }
    }
    fonts.GetPictureNames();
    return 0;
}
