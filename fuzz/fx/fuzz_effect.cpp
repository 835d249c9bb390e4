// Loads arbitrary bytes as an effect file and, when it loads, runs it for a few frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_error.h"
#include "core/random_source.h"
#include "fx/particle_effect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gw::RandomSource random(1);
    gw::ParticleEffect effect(random);
    try {
        effect.LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const gw::GameError&) {
        return 0;
    }
    effect.Start(0);
    try {
        effect.Init();
        for (uint32_t t = 0; t <= 2000 && effect.Systems().Count() > 0; t += 250) {
            effect.Update(t);
            // Keep runaway emitters from making one input take forever.
            if (effect.ParticleCount() > 2000) {
                break;
            }
        }
    } catch (const gw::GameError&) {
    }
    return 0;
}
