// Loading an interface file of the game's size and one frame of a full window: drawing its
// controls (wrapped captions included) and collecting the changed areas.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui/font_source.h"
#include "ui/interface_engine.h"
#include "ui/label.h"
#include "ui/null_graphic.h"

namespace {


class FixedFont : public gw::UiFont, public gw::FontSource {
public:
    int FontHeight() const override { return 16; }
    int TextWidth(std::u16string_view text) const override { return static_cast<int>(text.size()) * 9; }
    void DrawText(int, int, std::u16string_view text, uint8_t, int32_t) override { drawn += text.size(); }
    gw::UiFont* FindFont(const std::string&) override { return this; }
    size_t drawn = 0;
};

// 30 windows of 20 labels each, about the size of the game's interface file.
std::string MakeInterface() {
    // 30 forms of 20 labels each, 600 labels in all, plus one defaults object.
    std::string doc = "<KelInterface Version=\"1\">\n";
    doc += "<o c=\"TKelDefaults\"><p n=\"DefLine\">TKelLabel;Visible;True</p></o>\n";
    for (int w = 0; w < 30; ++w) {
        const std::string window = "W" + std::to_string(w);
        doc += "<o c=\"TKelForm\"><p n=\"Name\">" + window + "</p><p n=\"ParentName\">Screen</p>"
               "<p n=\"Width\">600</p><p n=\"Height\">400</p><p n=\"HAlign\">haCenter</p>"
               "<p n=\"Picture\">back</p></o>\n";
        for (int c = 0; c < 20; ++c) {
            // The labels sit in a grid four wide: label 5 gets Left 10 + 1*140 = 150 and Top 10 +
            // 1*70 = 80.
            doc += "<o c=\"TKelLabel\"><p n=\"Name\">" + window + "_L" + std::to_string(c) + "</p><p n=\"ParentName\">" +
                   window + "</p><p n=\"Left\">" + std::to_string(10 + (c % 4) * 140) + "</p><p n=\"Top\">" +
                   std::to_string(10 + (c / 4) * 70) + "</p><p n=\"Width\">130</p><p n=\"Height\">60</p>"
                   "<p n=\"Caption\">Gulls wake the harbour town before the boats</p>"
                   "<p n=\"Alignment\">taJustify</p><p n=\"OnMouseUp\">ShowModal Form=\"W1\";</p></o>\n";
        }
    }
    return doc + "</KelInterface>\n";
}

void BM_LoadInterface(benchmark::State& state) {
    const std::string doc = MakeInterface();
    gw::NullUiGraphic graphic;
    FixedFont font;
    for (auto _ : state) {
        // A fresh engine each iteration makes the timing include creating every object, not just
        // parsing.
        gw::InterfaceEngine engine;
        engine.Graphic = &graphic;
        engine.Fonts = &font;
        engine.LoadFromText(doc);
        benchmark::DoNotOptimize(engine.Count());
    }
}
BENCHMARK(BM_LoadInterface)->Unit(benchmark::kMillisecond);

void BM_WindowFrame(benchmark::State& state) {
    gw::NullUiGraphic graphic;
    FixedFont font;
    gw::InterfaceEngine engine;
    engine.Graphic = &graphic;
    engine.Fonts = &font;
    engine.LoadFromText(MakeInterface());
    // Only the shown modal window W0 takes part in the frame loop.
    engine.ShowModal("W0");
    std::vector<gw::Rect> rects;
    auto* label = dynamic_cast<gw::Label*>(engine.FindObject("W0_L3"));
    int step = 0;
    for (auto _ : state) {
        // ++step & 7 cycles through 1 to 7 and then 0, so Left differs from the previous frame's
        // value on every pass.
        label->SetLeft(100 + (++step & 7));  // one control moves each frame
        // The list is cleared so it holds only this frame's changed areas.
        rects.clear();
        engine.GetDirtyRects(rects);
        engine.Draw();
    }
    // Keeps the count of drawn characters observable, so the drawing calls count as used.
    benchmark::DoNotOptimize(font.drawn);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
