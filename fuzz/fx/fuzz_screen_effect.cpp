// Starts arbitrary bytes as a screen effect and draws it for a few frames into a small screen:
// whatever positions, frames, alphas and levels the file drives its particles to, drawing
// stays inside the surfaces.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_error.h"
#include "core/random_source.h"
#include "fx/effect_files.h"
#include "fx/screen_effects.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    gw::RandomSource random(1);
    gw::EffectFiles files(random, [&](const std::string&) { return std::optional<std::string>(text); });
    gw::SurfaceEngine surfaces(gw::SurfPixelFormat::FromMasks(32, 0xff0000, 0x00ff00, 0x0000ff), 160, 120);
    surfaces.AddEmptySurface("MemoryBufer", 160, 120);
    surfaces.AddEmptySurface("MemoryBuferAdd", 160, 120);
    gw::RgbaImage picture{24, 12, std::vector<uint8_t>(24 * 12 * 4, 200), true};
    surfaces.AddPictureSurface("Star.png", "Star.png", picture, true);
    gw::ScreenEffects effects(surfaces, nullptr, files);
    gw::EffectStart start;
    start.file = "fuzz";
    start.picture = "Star.png";
    start.x = 80;
    start.y = 60;
    start.clip = gw::Rect{10, 10, 150, 110};
    try {
        effects.Create(gw::EffectLayer::Upper, start, 0);
    } catch (const gw::GameError&) {
        return 0;
    }
    gw::RedrawList redraw;
    try {
        for (uint32_t t = 0; t <= 2000; t += 250) {
            effects.Tick(t);
            effects.DrawList(gw::EffectLayer::Upper, "MemoryBufer", t, redraw);
            redraw.Clear();
            // Keep runaway emitters from making one input take forever.
            const auto& list = effects.List(gw::EffectLayer::Upper);
            if (list.Count() == 0 || list.At(0).Effect->ParticleCount() > 2000) {
                break;
            }
        }
    } catch (const gw::GameError&) {
    }
    return 0;
}
