// Feeds arbitrary bytes to the font loader, then measures and draws texts with every font it
// made, including characters without glyphs and a text longer than the glyph batch.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/kel_exception.h"
#include "ui/kel_font_engine.h"

namespace {

class NullGraphic : public gw::IKelGraphic {
public:
    void Draw(const std::string&, const std::string&, gw::TKelBlendingMode, int, int, uint8_t,
              const gw::TKelRect*) override {}
    void DrawBumpMap(const std::string&, const std::string&, int, int) override {}
    void DrawRect(const gw::TKelRect&, int32_t, uint8_t) override {}
    void ExtDraw(const std::string&, std::span<const gw::TKelGlyphDraw> glyphs) override {
        for (const gw::TKelGlyphDraw& g : glyphs) {
            sum += static_cast<uint64_t>(g.X) + static_cast<uint64_t>(g.SrcRight);
        }
    }
    void DrawColoredAlpha(const std::string&, int, int, int32_t, uint8_t) override {}
    void GetPictureSize(int& width, int& height, const std::string&) override { width = height = 0; }
    void GetScreenSize(int& width, int& height) override {
        width = 800;
        height = 600;
    }
    void PlaySound(const std::string&) override {}
    void PostFormDraw(const std::string&) override {}
    void LowExtDraw(const std::string&, const gw::TKelRect&, int, int, int32_t, uint8_t) override {}
    uint64_t sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    NullGraphic graphic;
    gw::TKelFontEngine fonts;
    fonts.Graphic = &graphic;
    try {
        fonts.LoadFontText(text);
    } catch (const gw::KelException&) {
        // Bad files are reported; whatever was added must still be safe to use.
    }
    const std::u16string samples[] = {u"", u" ", u"A", u"\uffff", u"Gull Wake \u00e9\u0416",
                                      std::u16string(3100, u'x')};
    for (int i = 0; i < fonts.Count(); ++i) {
        auto* font = dynamic_cast<gw::TKelFont*>(fonts.Object(i));
        for (const std::u16string& sample : samples) {
            font->TextWidth(sample);
            font->DrawText(-5, 7, sample, 255, 0);
            font->HasChar(sample.empty() ? u'\0' : sample.front());
        }
    }
    fonts.GetPictureNames();
    return 0;
}
