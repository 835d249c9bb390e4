#pragma once

#include <string>
#include <vector>

#include "tools/gwdata/data_entry.h"
#include "tools/gwdata/fonts/glyph_render.h"
#include "tools/gwdata/pictures/picture_catalog.h"

namespace gwdata {

// One glyph as it goes onto the sheet: an RGBA cell of the font's full height, and the pen
// movement before and after it (before + width + after is the glyph's advance).
struct GlyphCell {
  char32_t code = 0;
  int width = 0;
  int before = 0;
  int after = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, straight alpha
};

// A font's glyph sheet and its font file.
struct FontFiles {
  Picture sheet;
  DataEntry file;
};

// Cells of height `height` cut from rendered glyphs: the glyph placed on the baseline at
// `ascender` rows from the top; pixels outside the cell are dropped.
using CellStyle = GlyphCell (*)(const GlyphBitmap& glyph, int ascender, int height);

// White glyphs whose alpha is the coverage (the game tints them to the text colour).
GlyphCell PlainCell(const GlyphBitmap& glyph, int ascender, int height);

// Packs the cells row by row onto a sheet about as wide as high, one pixel apart, and writes the
// font file "<name>.xml" (Name, Height, Picture "<name>.png", Metrics in the order of `cells`).
FontFiles PackFont(const std::string& name, int height, const std::vector<GlyphCell>& cells);

}  // namespace gwdata
