#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gwdata {

// One rendered glyph: an 8-bit coverage bitmap and where it sits against the pen and the
// baseline, in whole pixels.
struct GlyphBitmap {
  char32_t code = 0;
  int width = 0;
  int height = 0;
  int left = 0;     // from the pen to the bitmap's left edge
  int top = 0;      // from the baseline up to the bitmap's top edge
  int advance = 0;  // pen movement
  std::vector<uint8_t> coverage;  // width * height, rows top to bottom
};

// A FreeType face at one pixel size. Throws std::runtime_error when the font file cannot be
// opened or the size cannot be set.
class GlyphRenderer {
 public:
  GlyphRenderer(const std::string& fontFile, int pixelSize);
  ~GlyphRenderer();
  GlyphRenderer(const GlyphRenderer&) = delete;
  GlyphRenderer& operator=(const GlyphRenderer&) = delete;

  bool HasGlyph(char32_t code) const;
  // Anti-aliased coverage of the character (an empty bitmap for a blank one).
  GlyphBitmap Render(char32_t code) const;
  int Ascender() const { return ascender_; }
  int Descender() const { return descender_; }  // below the baseline, positive

 private:
  struct Library;
  std::unique_ptr<Library> lib_;
  int ascender_ = 0;
  int descender_ = 0;
};

}  // namespace gwdata
