// The blending operations of the surface engine: alpha-map blends (whole pixels, sub-pixel
// placed, glyph batches), translucent rectangles and the additive sum of two buffers.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/blit_clip.h"
#include "gfx/surface_engine.h"

namespace gw {
namespace {

// True only for a record that exists and has a pixel buffer; a null pointer gives false.
bool Drawable(const SurfaceRecord* record) { return record && record->HasPixels(); }

// The rect with the right and bottom edges widened by one, for the opaque copy that stands in
// for a blend of a picture without alpha map.
std::optional<Rect> Widened(const std::optional<Rect>& rect) {
    if (!rect) return std::nullopt;
    // DrawSurface takes right and bottom one past the last pixel and subtracts one again, so {0,
    // 0, 9, 9} becomes {0, 0, 10, 10} and copies columns and rows 0 to 9, the area the blend would
    // have covered.
    return Rect{rect->left, rect->top, rect->right + 1, rect->bottom + 1};
}

Rect WholeInclusive(const SurfaceRecord& record) { return Rect{0, 0, record.Width - 1, record.Height - 1}; }

}  // namespace

// Packs the per-call settings the row kernels read. copyOpaque lets them copy source pixels whose
// map alpha is 255 unchanged, which holds only when neither global alpha nor tint alters them.
BlendArgs SurfaceEngine::MakeBlendArgs(uint8_t alpha, uint32_t colour, uint8_t level) const {
    BlendArgs args;
    args.alpha = alpha;
    args.level = level;
    args.copyOpaque = alpha == 255 && level == 0;
    // In 16 bits the top level keeps the picture as it is.
    args.tint = level != 0 && !(format_.Is16() && level == 255);
    // The colour keeps red in its lowest byte, then green, then blue; its top byte is not read.
    const auto red = static_cast<uint8_t>(colour);
    const auto green = static_cast<uint8_t>(colour >> 8);
    const auto blue = static_cast<uint8_t>(colour >> 16);
    if (format_.Is16()) {
        // Each part reduced to its own channel's width, so 5-5-5 screens tint correctly too.
        args.colour[0] = static_cast<uint8_t>(red >> (8 - std::clamp(format_.redBits, 0, 8)));
        args.colour[1] = static_cast<uint8_t>(green >> (8 - std::clamp(format_.greenBits, 0, 8)));
        args.colour[2] = static_cast<uint8_t>(blue >> (8 - std::clamp(format_.blueBits, 0, 8)));
    } else {
        // In 32 bits the order follows the bytes of a pixel: Blend32Vec lines colour[0] up with
        // byte 0, so blue goes to byte 0 and red to byte 2.
        args.colour[0] = blue;
        args.colour[1] = green;
        args.colour[2] = red;
    }
    return args;
}

void SurfaceEngine::BlendClipped(const SurfaceRecord& src, SurfaceRecord& dst, int x, int y, const Rect& rect,
                               const BlendArgs& args, SurfaceSize bound) {
    // ClipBlit takes the inclusive rect and the bound and gives source corner, destination corner
    // and size; with no area, nothing is drawn.
    const std::optional<BlitArea> area = ClipBlit(rect, x, y, src.Width, src.Height, bound.width, bound.height);
    if (!area) return;
    for (int row = 0; row < area->height; ++row) {
        // The alpha map is read with a stride of Width bytes, not Pitch, since it has one unpadded
        // byte per pixel.
        const uint8_t* alpha = src.Alpha.data() + static_cast<size_t>(area->srcTop + row) * src.Width + area->srcLeft;
        const uint8_t* in = src.Row(area->srcTop + row);
        uint8_t* out = dst.Row(area->dstY + row);
        if (format_.Is32()) {
            kernels_->blend32(out + area->dstX * 4, in + area->srcLeft * 4, alpha, area->width, args);
        } else {
            kernels_->blend16(reinterpret_cast<uint16_t*>(out) + area->dstX,
                              reinterpret_cast<const uint16_t*>(in) + area->srcLeft, alpha, area->width, args,
                              channels16_);
        }
    }
}

void SurfaceEngine::DrawWithAlphaChannel(const std::string& source, const std::string& dest, int x, int y,
                                       uint8_t alpha, const std::optional<Rect>& rect, uint32_t colour,
                                       uint8_t level) {
    const SurfaceRecord* src = FindSurface(source);
    // Global alpha 0 draws nothing. A source without an alpha map is drawn as an opaque copy,
    // whatever the alpha, colour and level.
    if (alpha == 0 || !Drawable(src)) return;
    if (!src->HasAlpha()) {
        DrawSurface(source, dest, x, y, Widened(rect));
        return;
    }
    SurfaceRecord* dst = FindSurface(dest);
    // Only 16- and 32-bit formats have blend kernels; the bound here is the destination alone, not
    // the screen.
    if (!Drawable(dst) || (!format_.Is16() && !format_.Is32())) return;
    BlendClipped(*src, *dst, x, y, rect.value_or(WholeInclusive(*src)), MakeBlendArgs(alpha, colour, level),
                 SurfaceSize{dst->Width, dst->Height});
}

void SurfaceEngine::DrawWithAlphaChannelAt(const std::string& source, const std::string& dest, double x, double y,
                                         uint8_t alpha, const std::optional<Rect>& rect, uint32_t colour,
                                         uint8_t level) {
    const SurfaceRecord* src = FindSurface(source);
    // Non-finite or huge positions are dropped, so the floor below always fits an int.
    if (alpha == 0 || !Drawable(src) || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e9 ||
        std::fabs(y) > 1e9) {
        return;
    }
    // Rounding down (not toward zero) keeps the fractions in [0, 1), so the four weights stay
    // non-negative at negative positions too.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    if (!src->HasAlpha()) {
        DrawSurface(source, dest, x0, y0, Widened(rect));
        return;
    }
    SurfaceRecord* dst = FindSurface(dest);
    if (!Drawable(dst) || !format_.Is32()) return;
    const Rect r = rect.value_or(WholeInclusive(*src));
    // One row and column less than the plain blend: each pixel also samples its right and
    // lower neighbours.
    BlendSampledRows(*src, *dst, x0, y0, Rect{r.left, r.top, r.right - 1, r.bottom - 1}, x - x0, y - y0,
                     MakeBlendArgs(alpha, colour, level));
}

void SurfaceEngine::BlendSampledRows(const SurfaceRecord& src, SurfaceRecord& dst, int x, int y, const Rect& rect,
                                   double fx, double fy, const BlendArgs& args) {
    // The source size is passed one less, so every kept column i and row j has an i + 1 and a j +
    // 1 to sample.
    const std::optional<BlitArea> area = ClipBlit(rect, x, y, src.Width - 1, src.Height - 1, dst.Width, dst.Height);
    if (!area) return;
    // Each weight is truncated; their exact sum is 255, so a sample always fits a byte. With fx
    // 0.25 and fy 0.5 the weights are 31, 95, 31 and 95, summing to 252.
    const int w00 = static_cast<int>(255 * fx * fy);
    const int w10 = static_cast<int>(255 * (1 - fx) * fy);
    const int w01 = static_cast<int>(255 * fx * (1 - fy));
    const int w11 = static_cast<int>(255 * (1 - fx) * (1 - fy));
    auto sample = [&](int v00, int v10, int v01, int v11) {
        return static_cast<uint8_t>((w00 * v00 + w10 * v10 + w01 * v01 + w11 * v11) >> 8);
    };
    // Member buffers are reused across rows and calls. Each row is sampled into them and then
    // blended as the source row with its alpha.
    sampledPixels_.resize(static_cast<size_t>(area->width) * 4);
    sampledAlpha_.resize(static_cast<size_t>(area->width));
    for (int row = 0; row < area->height; ++row) {
        const int j = area->srcTop + row;
        const uint8_t* top = src.Row(j);
        const uint8_t* below = src.Row(j + 1);
        // The alpha row below is Width bytes on, while the pixel row below comes from Row(j + 1)
        // because pixel rows are Pitch apart.
        const uint8_t* alphaTop = src.Alpha.data() + static_cast<size_t>(j) * src.Width;
        const uint8_t* alphaBelow = alphaTop + src.Width;
        for (int col = 0; col < area->width; ++col) {
            const int i = area->srcLeft + col;
            for (int b = 0; b < 4; ++b) {
                sampledPixels_[static_cast<size_t>(col) * 4 + b] =
                    sample(top[i * 4 + b], top[(i + 1) * 4 + b], below[i * 4 + b], below[(i + 1) * 4 + b]);
            }
            sampledAlpha_[static_cast<size_t>(col)] =
                sample(alphaTop[i], alphaTop[i + 1], alphaBelow[i], alphaBelow[i + 1]);
        }
        kernels_->blend32(dst.Row(area->dstY + row) + area->dstX * 4, sampledPixels_.data(), sampledAlpha_.data(),
                          area->width, args);
    }
}

void SurfaceEngine::DrawGlyphs(const std::string& source, const std::string& dest, int count,
                             const GlyphRecord* glyphs) {
    const SurfaceRecord* src = FindSurface(source);
    SurfaceRecord* dst = FindSurface(dest);
    // Glyphs need an alpha map; a null array, or a count of zero or less, draws nothing.
    if (!Drawable(src) || !src->HasAlpha() || !Drawable(dst) || !glyphs || (!format_.Is16() && !format_.Is32())) {
        return;
    }
    // Glyphs stay inside the screen as well as inside the destination.
    const SurfaceSize bound{std::min(dst->Width, width_), std::min(dst->Height, height_)};
    for (int g = 0; g < count; ++g) {
        const GlyphRecord& glyph = glyphs[g];
        if (glyph.alpha == 0) continue;
        // Glyph rects are inclusive. Level 1 turns tint on and copyOpaque off, so each pixel takes
        // almost wholly the glyph colour: with TintLanes, p = 200 and C = 40 give 40 + floor(160 /
        // 256) = 40.
        BlendClipped(*src, *dst, glyph.x, glyph.y, Rect{glyph.left, glyph.top, glyph.right, glyph.bottom},
                     MakeBlendArgs(glyph.alpha, glyph.colour, 1), bound);
    }
}

void SurfaceEngine::DrawRect(const std::string& dest, const Rect& rect, uint32_t colour, uint8_t alpha) {
    SurfaceRecord* dst = FindSurface(dest);
    if (!Drawable(dst)) return;
    // Here the rect is exclusive: right and bottom lie one past the last pixel drawn.
    const Rect area = Intersect(rect, Rect{0, 0, dst->Width, dst->Height});
    if (IsEmpty(area)) return;
    const int a = alpha;
    // The colour's third byte goes to pixel byte 0 and its lowest byte to byte 2, as in
    // MakeBlendArgs; pixel byte 3 is left alone.
    const uint8_t colourBytes[3] = {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                                    static_cast<uint8_t>(colour)};
    for (int y = area.top; y < area.bottom; ++y) {
        uint8_t* row = dst->Row(y);
        for (int x = area.left; x < area.right; ++x) {
            if (format_.Is32()) {
                uint8_t* p = row + x * 4;
                // Mixes by a / 256 and (255 - a) / 256: a = 128 with colour 200 over 0 gives 25600
                // >> 8 = 100.
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((a * colourBytes[c] + (255 - a) * p[c]) >> 8);
            } else if (format_.Is16()) {
                uint16_t word;
                std::memcpy(&word, row + x * 2, 2);
                int out = 0;
                for (const Channel16& ch : channels16_.channel) {
                    // In 16 bits the colour is not used: each channel is scaled by (255 - a) /
                    // 256, so a channel of 40 at alpha 128 becomes 40 * 127 >> 8 = 19.
                    out |= ((((word >> ch.shift) & ch.max) * (255 - a)) >> 8) << ch.shift;
                }
                word = static_cast<uint16_t>(out);
                std::memcpy(row + x * 2, &word, 2);
            }
        }
    }
}

void SurfaceEngine::AddSurfaces(const std::string& target, const std::string& addend, const Rect& rect,
                              const std::optional<Rect>& clip) {
    SurfaceRecord* dst = FindSurface(target);
    const SurfaceRecord* src = FindSurface(addend);
    if (!Drawable(dst) || !Drawable(src)) return;
    const Rect screen{0, 0, width_, height_};
    // The 16-bit path always clips to the whole screen.
    Rect area = Intersect(rect, clip && format_.Is32() ? *clip : screen);
    area = Intersect(area, Rect{0, 0, std::min(dst->Width, src->Width), std::min(dst->Height, src->Height)});
    if (IsEmpty(area)) return;
    const int bytes = format_.BytesPerPixel();
    // Only full-width rows with equal pitch form one unbroken run in both buffers. For example, a
    // 320-pixel 32-bit surface with pitch 1280 and rows 5 to 14 becomes {0, 5, 3200, 6}: one call
    // over 3200 pixels from Row(5).
    if (area.left == 0 && area.Width() * bytes == dst->Pitch && dst->Pitch == src->Pitch) {
        // Whole rows of gap-free buffers: one long run instead of a call per row.
        area = Rect{0, area.top, area.Width() * area.Height(), area.top + 1};
    }
    for (int y = area.top; y < area.bottom; ++y) {
        if (format_.Is32()) {
            kernels_->add32(dst->Row(y) + area.left * 4, src->Row(y) + area.left * 4, area.Width());
        } else if (format_.Is16()) {
            kernels_->add16(reinterpret_cast<uint16_t*>(dst->Row(y)) + area.left,
                            reinterpret_cast<const uint16_t*>(src->Row(y)) + area.left, area.Width(), channels16_);
        }
    }
}

}  // namespace gw
