// Text drawing: filling the shared glyph batch for a line of text and measuring it, with a host
// that takes the batch and draws nothing, so the figures are the font's own work.
#include <benchmark/benchmark.h>

#include <string>

#include "ui/font_engine.h"
#include "ui/null_graphic.h"

namespace {

class CountingGraphic : public gw::NullUiGraphic {
public:
    void ExtDraw(const std::string&, std::span<const gw::GlyphDraw> glyphs) override { drawn += glyphs.size(); }
    size_t drawn = 0;
};

std::string Metrics() {
    std::string text;
    for (int code = 32; code < 0x500; ++code) {
        text += (text.empty() ? "" : ",") + std::to_string(code) + ":" + std::to_string(code % 40 * 12) + ":" +
                std::to_string(code / 40 * 18) + ":0:9:1";
    }
    return text;
}

void BM_DrawTextLine(benchmark::State& state) {
    CountingGraphic graphic;
    gw::FontEngine fonts;
    fonts.Graphic = &graphic;
    gw::Font& font = fonts.LoadFontText("<F><Name>F</Name><Height>18</Height><Picture>F.png</Picture><Metrics>" +
                                            Metrics() + "</Metrics></F>");
    const std::u16string line(static_cast<size_t>(state.range(0)), u'\u0416');
    for (auto _ : state) {
        font.DrawText(10, 20, line, 255, 0x123456);
        benchmark::DoNotOptimize(font.TextWidth(line));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    benchmark::DoNotOptimize(graphic.drawn);
}
BENCHMARK(BM_DrawTextLine)->Arg(60)->Arg(3000)->Arg(10000);

}  // namespace
BENCHMARK_MAIN();
