/*
 * Wraps a FreeType library and one face set to a single pixel size, and turns characters into
 * 8-bit coverage bitmaps placed in whole pixels. The constructor opens the library, then the face,
 * then sets the size, and caches the ascender and descender. Render loads each character into the
 * face's one glyph slot and copies its bitmap out, so each result is independent of later calls.
 * The Library struct owns both handles and releases them together.
 */
#include "tools/gwdata/fonts/glyph_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace gwdata {

struct GlyphRenderer::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face is released before the library because the face belongs to it; a handle left null by
  // a failed step is skipped.
  ~Library() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

// If any step throws, lib_ is already built, so its destructor still frees whatever was opened.
GlyphRenderer::GlyphRenderer(const std::string& fontFile, int pixelSize) : lib_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&lib_->library) != 0) {
    throw std::runtime_error("FreeType cannot start");
  }
  if (FT_New_Face(lib_->library, fontFile.c_str(), 0, &lib_->face) != 0) {
    throw std::runtime_error("cannot open the font " + fontFile + " (install fonts-dejavu-core)");
  }
  if (FT_Set_Pixel_Sizes(lib_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    throw std::runtime_error("cannot size the font " + fontFile);
  }
  const FT_Size_Metrics& m = lib_->face->size->metrics;
  // FreeType metrics are 26.6 fixed point; adding 63 before shifting rounds up, e.g. 742 (11.59
  // px) becomes 12. The descender is negative in FreeType, so it is negated to be stored as a
  // positive depth.
  ascender_ = static_cast<int>((m.ascender + 63) >> 6);
  descender_ = static_cast<int>((-m.descender + 63) >> 6);
}

GlyphRenderer::~GlyphRenderer() = default;

// Glyph index 0 is the font's missing glyph, so any other index means the face maps the character.
bool GlyphRenderer::HasGlyph(char32_t code) const { return FT_Get_Char_Index(lib_->face, code) != 0; }

GlyphBitmap GlyphRenderer::Render(char32_t code) const {
  FT_Face face = lib_->face;
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) {
    throw std::runtime_error("cannot render character " + std::to_string(static_cast<uint32_t>(code)));
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  GlyphBitmap glyph;
  glyph.code = code;
  glyph.width = static_cast<int>(bm.width);
  glyph.height = static_cast<int>(bm.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  // Adding 32 before the shift rounds to the nearest pixel: 600 (9.375 px) gives 632 >> 6 = 9.
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
  for (int y = 0; y < glyph.height; ++y) {
    // Rows are stepped by pitch rather than width, because a FreeType row can be padded beyond the
    // bitmap's width.
    const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      glyph.coverage[static_cast<size_t>(y * glyph.width + x)] = row[x];
    }
  }
  return glyph;
}

}  // namespace gwdata
