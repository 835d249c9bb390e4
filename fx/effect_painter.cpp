/*
 * Draws every live particle of every particle system of an effect onto a destination surface,
 * choosing one of three paths per system: font text, a shader (OutputMode 2), or a framed picture
 * that is either blended directly or added through a scratch buffer (OutputMode 1). LookOf works
 * out once per system which resource to use and the size of one particle, and Look works out each
 * particle's alpha, colour and level. The Draw helpers compare against the placement's inclusive
 * clip after turning it into exclusive right and bottom edges, and report each drawn rectangle to
 * the covered area. A system whose picture or shader is not found is skipped.
 */
#include "fx/effect_painter.h"

#include "fx/particle_effect.h"
#include "gfx/blit_clip.h"
#include "gfx/surface_engine.h"
#include "ui/font.h"

namespace gw {
namespace {

// Scratch surface for additive drawing; the shader path also passes it to DrawSurface and
// DrawShader.
const std::string kAddBuffer = "MemoryBuferAdd";
// Texts of font effects are short score pop-ups; longer ones are cut.
constexpr size_t kMaxGlyphs = 64;

// Turns inclusive right and bottom edges into exclusive ones to match rectangles built as corner
// plus size, e.g. {0,0,799,599} becomes {0,0,800,600}.
Rect Exclusive(const Rect& inclusive) {
    return Rect{inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1};
}

// The reverse conversion; FillSurfaceRect is given the inclusive form.
Rect Inclusive(const Rect& exclusive) {
    return Rect{exclusive.left, exclusive.top, exclusive.right - 1, exclusive.bottom - 1};
}

// True when inner lies wholly within outer; both rectangles must use the same edge convention.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Walks the text byte by byte and gives each glyph its x offset from the start of the text: the
// pen moves by Before, the glyph is visited, then the pen moves by Width and After. With Before 1,
// Width 5 and After 2 for every glyph, the first two glyphs are visited at 1 and 9. A font with no
// glyphs visits nothing.
template <class Visit>
void ForEachGlyph(const Font& font, const std::string& text, Visit&& visit) {
    if (font.Glyphs().empty()) {
        return;
    }
    int pen = 0;
    for (const char c : text) {
        // The cast makes bytes above 127 reach GlyphIndex as 128 to 255 rather than as negative
        // values.
        const Glyph& g = font.Glyphs()[font.GlyphIndex(static_cast<unsigned char>(c))];
        pen += g.Before;
        visit(g, pen);
        pen += g.Width + g.After;
    }
}

}  // namespace

int EffectTextWidth(const Font& font, const std::string& text) {
    int width = 0;
    // The width ends after the last glyph's After spacing; an empty text or a font without glyphs
    // gives 0.
    ForEachGlyph(font, text, [&](const Glyph& g, int pen) { width = pen + g.Width + g.After; });
    return width;
}

// The glyph buffer is sized once to kMaxGlyphs and reused by every DrawText call.
EffectPainter::EffectPainter(SurfaceEngine& surfaces) : surfaces_(surfaces) { glyphs_.resize(kMaxGlyphs); }

bool EffectPainter::LookOf(const ParticleSystem& system, const EffectPlacement& where, SystemLook& look) const {
    // An empty override picture counts as no override, so the system's own resource is used.
    look.resource = where.picture != nullptr && !where.picture->empty() ? where.picture : &system.Resource;
    look.outputMode = system.OutputMode;
    look.frameCount = system.FrameCount;
    if (where.font != nullptr) {
        // Font effects measure the text instead of a picture, with width 0 when there is no text;
        // no frame grid is built for them.
        look.width = where.text != nullptr ? EffectTextWidth(*where.font, *where.text) : 0;
        look.height = where.font->Height();
        return true;
    }
    // Shader systems take their size from the shader, and a shader that is not found skips the
    // whole system.
    if (look.outputMode == 2) {
        const Shader* shader = surfaces_.FindShader(*look.resource);
        if (shader == nullptr) {
            return false;
        }
        look.width = shader->Width;
        look.height = shader->Height;
        return true;
    }
    const SurfaceRecord* picture = surfaces_.FindSurface(*look.resource);
    if (picture == nullptr) {
        return false;
    }
    int perLine = 0;
    // perLine stays 0 for single-frame pictures, when the template has no FramePerLine parameter,
    // when the system has no particles, or when the value is out of range.
    if (look.frameCount >= 2) {
        const int param = system.Template().ParamIndex("FramePerLine");
        // A constant of the template: the first particle's value stands for all of them.
        if (param >= 0 && system.ParticleCount() > 0) {
            const float value = system.ParticleAt(0).ValueOf(param).x;
            // Rounded to the nearest integer, so 3.6 gives 4; a value below 1 or at least 1e6
            // gives 0.
            perLine = value >= 1.0f && value < 1.0e6f ? static_cast<int>(value + 0.5f) : 0;
        }
    }
    // A frameCount of 0 or 1 is treated as one frame, and the particle's size is one cell of the
    // grid.
    look.grid = FrameGrid::Of(picture->Width, picture->Height, look.frameCount >= 2 ? look.frameCount : 1, perLine);
    look.width = look.grid.frameWidth;
    look.height = look.grid.frameHeight;
    return true;
}

ParticleLook EffectPainter::Look(const ParticleSystem& system, int index, const EffectPlacement& where) const {
    ParticleLook look = ReadParticleLook(system.ParticleAt(index), where.gameplay);
    // Alpha is scaled by alphaFactor / 256, e.g. alpha 200 with factor 128 gives 100; a factor of
    // 255 skips the scaling, which would otherwise lower every alpha slightly.
    if (where.gameplay && where.alphaFactor != 255) {
        look.alpha = static_cast<uint8_t>(look.alpha * where.alphaFactor >> 8);
    }
    // A nonzero override level replaces colour and level for every particle, whether or not the
    // drawing is for gameplay.
    if (where.overrideLevel != 0) {
        look.colour = where.overrideColour;
        look.level = where.overrideLevel;
    }
    return look;
}

void EffectPainter::Draw(const ParticleEffect& effect, const EffectPlacement& where, const std::string& dest,
                         CoveredArea& covered) {
    for (int s = 0; s < effect.Systems().Count(); ++s) {
        const ParticleSystem& system = *effect.Systems().At(s);
        SystemLook look;
        // A system whose resource cannot be found draws nothing this frame.
        if (!LookOf(system, where, look)) {
            continue;
        }
        for (int i = 0; i < system.ParticleCount(); ++i) {
            // A particle that died this frame waits for the next update to be removed.
            if (system.ParticleAt(i).Dead()) {
                continue;
            }
            const ParticleLook particle = Look(system, i, where);
            const ScreenPoint corner = CentredCorner(particle.x, particle.y, where.x, where.y, look.width, look.height);
            // A font placement draws text even for systems whose OutputMode is 1 or 2.
            if (where.font != nullptr) {
                DrawText(look, particle, corner, where, dest, covered);
            } else if (look.outputMode == 2) {
                DrawShaded(look, corner, where, dest, covered);
            } else {
                DrawPicture(look, particle, corner, where, dest, covered);
            }
        }
    }
}

void EffectPainter::DrawPicture(const SystemLook& look, const ParticleLook& particle, ScreenPoint corner,
                                const EffectPlacement& where, const std::string& dest, CoveredArea& covered) {
    // Fully transparent particles draw nothing and leave the covered area unchanged.
    if (particle.alpha == 0) {
        return;
    }
    const Rect frame = look.grid.Frame(particle.frame, look.frameCount);
    const Rect placed{corner.x, corner.y, corner.x + look.width, corner.y + look.height};
    // The particle's rectangle is cut to the clip, so a partly visible particle draws only its
    // visible part.
    const Rect drawn = Intersect(placed, Exclusive(where.clip));
    if (IsEmpty(drawn)) {
        return;
    }
    // The source is the same cut applied to the frame, with inclusive edges: a frame starting at x
    // 64 and 32 wide, with corner.x -10 and clip left 0, gives drawn.left 0, drawn.right 22,
    // source.left 74 and source.right 95.
    const Rect source{frame.left + drawn.left - corner.x, frame.top + drawn.top - corner.y,
                      frame.left + drawn.right - 1 - corner.x, frame.top + drawn.bottom - 1 - corner.y};
    if (look.outputMode == 1) {
        // The cleared area of the scratch buffer then holds only this particle when it is added
        // onto the destination.
        surfaces_.FillSurfaceRect(kAddBuffer, Inclusive(drawn), 0);
        surfaces_.DrawWithAlphaChannel(*look.resource, kAddBuffer, drawn.left, drawn.top, particle.alpha, source,
                                       particle.colour, particle.level);
        surfaces_.AddSurfaces(dest, kAddBuffer, drawn);
    } else {
        surfaces_.DrawWithAlphaChannel(*look.resource, dest, drawn.left, drawn.top, particle.alpha, source,
                                       particle.colour, particle.level);
    }
    covered.Extend(drawn);
}

void EffectPainter::DrawShaded(const SystemLook& look, ScreenPoint corner, const EffectPlacement& where,
                               const std::string& dest, CoveredArea& covered) {
    const Rect placed{corner.x, corner.y, corner.x + look.width, corner.y + look.height};
    // Shaded particles are never cut; one not lying wholly inside the clip is skipped.
    if (!Inside(placed, Exclusive(where.clip))) {
        return;
    }
    surfaces_.DrawSurface(dest, kAddBuffer, corner.x, corner.y, placed);
    surfaces_.DrawShader(dest, *look.resource, kAddBuffer, corner.x, corner.y);
    covered.Extend(placed);
}

void EffectPainter::DrawText(const SystemLook& look, const ParticleLook& particle, ScreenPoint corner,
                             const EffectPlacement& where, const std::string& dest, CoveredArea& covered) {
    // A font placement without text draws nothing.
    if (where.text == nullptr || particle.alpha == 0) {
        return;
    }
    const Font& font = *where.font;
    const Rect clip = Exclusive(where.clip);
    // fontColour -1 takes each particle's colour; any other value is one fixed colour for all
    // glyphs.
    const uint32_t colour = where.fontColour == -1 ? particle.colour : static_cast<uint32_t>(where.fontColour);
    size_t count = 0;
    ForEachGlyph(font, *where.text, [&](const Glyph& g, int pen) {
        const Rect placed{corner.x + pen, corner.y, corner.x + pen + g.Width, corner.y + look.height};
        // A glyph is drawn whole or not at all, so nothing lands outside the clip.
        if (count == glyphs_.size() || g.Width <= 0 || !Inside(placed, clip)) {
            return;
        }
        // The source rectangle in the font picture is inclusive and uses the font height rather
        // than a height per glyph.
        glyphs_[count++] = GlyphRecord{g.X, g.Y, g.X + g.Width - 1, g.Y + look.height - 1,
                                       placed.left, placed.top, colour, particle.alpha};
        covered.Extend(placed);
    });
    // One batched call draws every collected glyph; count may be 0.
    surfaces_.DrawGlyphs(font.Picture(), dest, static_cast<int>(count), glyphs_.data());
}

}  // namespace gw
