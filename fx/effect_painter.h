#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fx/covered_area.h"
#include "fx/particle_look.h"
#include "gfx/surface_record.h"

namespace gw {

class Font;
class ParticleEffect;
class ParticleSystem;
class SurfaceEngine;

// The whole 800 x 600 screen as an inclusive clip rectangle.
inline constexpr Rect kWholeScreenClip{0, 0, 799, 599};

// Where and how one effect is drawn.
struct EffectPlacement {
    int x = 0;
    int y = 0;
    // Inclusive.
    Rect clip = kWholeScreenClip;
    // When not empty, replaces the resource of every particle system.
    const std::string* picture = nullptr;
    // A font effect draws `text` with `font` instead of pictures.
    const Font* font = nullptr;
    const std::string* text = nullptr;
    int64_t fontColour = -1;  // -1: the particle's colour
    // Gameplay drawing: alpha rounded and scaled by `alphaFactor`, and, with a level, every
    // particle in `overrideColour`.
    bool gameplay = false;
    uint8_t alphaFactor = 255;
    uint32_t overrideColour = 0;
    uint8_t overrideLevel = 0;
};

// Turns the particles of an effect into drawing calls of the surface engine: pictures blended
// (OutputMode 0), added through "MemoryBuferAdd" (1) or shaders applied (2), frame by frame,
// and texts of font effects. Every drawn rectangle extends the caller's covered area.
class EffectPainter {
public:
    explicit EffectPainter(SurfaceEngine& surfaces);

    void Draw(const ParticleEffect& effect, const EffectPlacement& where, const std::string& dest,
              CoveredArea& covered);

private:
    // The picture of a system and the size of one particle of it.
    struct SystemLook {
        const std::string* resource = nullptr;
        int outputMode = 0;
        int frameCount = 0;
        FrameGrid grid;
        int width = 0;
        int height = 0;
    };

    bool LookOf(const ParticleSystem& system, const EffectPlacement& where, SystemLook& look) const;
    ParticleLook Look(const ParticleSystem& system, int index, const EffectPlacement& where) const;
    void DrawPicture(const SystemLook& look, const ParticleLook& particle, ScreenPoint corner,
                     const EffectPlacement& where, const std::string& dest, CoveredArea& covered);
    void DrawShaded(const SystemLook& look, ScreenPoint corner, const EffectPlacement& where, const std::string& dest,
                    CoveredArea& covered);
    void DrawText(const SystemLook& look, const ParticleLook& particle, ScreenPoint corner,
                  const EffectPlacement& where, const std::string& dest, CoveredArea& covered);

    SurfaceEngine& surfaces_;
    std::vector<GlyphRecord> glyphs_;
};

// The width of a text in a font (each byte one character).
int EffectTextWidth(const Font& font, const std::string& text);

}  // namespace gw
