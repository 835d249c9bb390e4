// Feeds arbitrary bytes as rich-label and hint captions (markup, tables, links), lays them out
// in narrow and wide areas, draws them, and presses every link.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_error.h"
#include "ui/interface_classes.h"
#include "ui/form.h"
#include "ui/hint.h"
#include "ui/interface_engine.h"
#include "ui/null_graphic.h"

namespace {


// Every character 7 pixels wide, 'W' 20, height 12.
class FixedFont : public gw::UiFont {
public:
    int FontHeight() const override { return 12; }
    int TextWidth(std::u16string_view text) const override {
        int sum = 0;
        for (char16_t ch : text) sum += ch == u'W' ? 20 : 7;
        return sum;
    }
    void DrawText(int, int, std::u16string_view, uint8_t, int32_t) override {}
};

class Fonts : public gw::FontSource {
public:
    gw::UiFont* FindFont(const std::string&) override { return &font; }
    FixedFont font;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    gw::RegisterInterfaceClasses();
    gw::NullUiGraphic graphic;
    Fonts fonts;
    gw::PublishedMethods host;
    gw::InterfaceEngine engine;
    engine.Graphic = &graphic;
    engine.Fonts = &fonts;
    engine.Host = &host;
    engine.CreateObject("W", "", "TKelForm");
    engine.CreateObject("W_RL", "W", "TKelRichLabel");
    engine.CreateObject("W_H", "W", "TKelHint");
    engine.UpdateParents();
    for (const char* name : {"W_RL", "W_H"}) {
        for (const char* width : {"1", "90", "400"}) {
            engine.SetProp(name, "Width", width);
            engine.SetProp(name, "Height", "100");
            engine.SetProp(name, "Caption", text);
            auto* label = dynamic_cast<gw::RichLabel*>(engine.FindObject(name));
            label->Draw();
            for (const auto& link : label->Links()) {
                const gw::Rect r = link->Bounds();
                label->MouseMove(nullptr, 0, r.left, r.top);
                label->MouseDown(nullptr, gw::mbLeft, gw::ssLeft, r.left, r.top);
            }
        }
    }
    try {
        engine.ExecuteScripts();
    } catch (const gw::GameError&) {
        // A link's SetProp with a bad value is reported to the caller.
    }
    return 0;
}
