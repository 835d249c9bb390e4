/*
 * Renders the game's three fonts from font faces into glyph cells and packs each into a sheet and
 * a font file. RenderCells opens a GlyphRenderer per recipe, fixes one cell height for the font
 * and turns each code into a plain or an outlined cell. Outlined cells grow each glyph by a
 * disc-shaped dilation to form the rim. Codes the face lacks are skipped, except the space.
 */
#include "tools/gwdata/fonts/font_catalog.h"

#include <algorithm>

namespace gwdata {
namespace {

struct FontRecipe {
  const char* name;
  const char* file;
  int pixelSize;
  int outline;  // 0 for plain white glyphs
};

void AddRange(std::vector<char32_t>& codes, char32_t first, char32_t last) {
  for (char32_t c = first; c <= last; ++c) codes.push_back(c);
}

// Largest coverage within `radius` of (x, y) (a disc), 0 outside the bitmap.
uint8_t Dilated(const GlyphBitmap& g, int x, int y, int radius) {
  uint8_t best = 0;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const int sx = x + dx;
      const int sy = y + dy;
      // A point counts as in the disc when dx*dx+dy*dy ≤ r*r+r: for radius 2 the limit is 6, so
      // (2,1) at 5 counts and (2,2) at 8 does not.
      if (dx * dx + dy * dy > radius * radius + radius || sx < 0 || sy < 0 || sx >= g.width || sy >= g.height) {
        continue;
      }
      best = std::max(best, g.coverage[static_cast<size_t>(sy * g.width + sx)]);
    }
  }
  return best;
}

uint8_t Coverage(const GlyphBitmap& g, int x, int y) {
  if (x < 0 || y < 0 || x >= g.width || y >= g.height) return 0;
  return g.coverage[static_cast<size_t>(y * g.width + x)];
}

std::vector<GlyphCell> RenderCells(const FontRecipe& item, const std::string& fontDir,
                                   const std::vector<char32_t>& codes, int& height) {
  GlyphRenderer renderer(fontDir + item.file, item.pixelSize);
  // The outline adds rows above and below: the renderer's ascender and descender plus 2 × outline,
  // e.g. 4 extra rows for outline 2.
  height = renderer.Ascender() + renderer.Descender() + 2 * item.outline;
  const int ascender = renderer.Ascender() + item.outline;
  std::vector<GlyphCell> cells;
  for (char32_t code : codes) {
    if (code != U' ' && !renderer.HasGlyph(code)) continue;
    const GlyphBitmap glyph = renderer.Render(code);
    cells.push_back(item.outline > 0 ? OutlinedCell(glyph, ascender, height, item.outline)
                                     : PlainCell(glyph, ascender, height));
  }
  return cells;
}

}  // namespace

std::vector<char32_t> TextCharacters() {
  std::vector<char32_t> codes;
  // The space comes first because its range starts at 0x20.
  AddRange(codes, 0x20, 0x7E);
  AddRange(codes, 0xA0, 0x17F);
  AddRange(codes, 0x384, 0x3CE);
  AddRange(codes, 0x400, 0x45F);
  AddRange(codes, 0x490, 0x491);
  for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC, 0x2116}) {
    codes.push_back(c);
  }
  return codes;
}

GlyphCell OutlinedCell(const GlyphBitmap& glyph, int ascender, int height, int outline) {
  GlyphCell cell;
  cell.code = glyph.code;
  cell.width = glyph.width + 2 * outline;
  cell.before = glyph.left - outline;
  // The rims of neighbouring letters stay apart.
  cell.after = glyph.advance + outline - cell.before - cell.width;
  cell.rgba.assign(static_cast<size_t>(cell.width * height) * 4, 0);
  const int top = ascender - glyph.top;
  for (int cy = 0; cy < height; ++cy) {
    // fade runs from 1.0 on the top row to 0.6 on the bottom; max(1, ...) avoids a division by
    // zero for a one-row cell.
    const double fade = 1.0 - 0.4 * cy / std::max(1, height - 1);
    for (int cx = 0; cx < cell.width; ++cx) {
      const int gx = cx - outline;
      const int gy = cy - top;
      const double rim = Dilated(glyph, gx, gy, outline) / 255.0;
      const double fill = Coverage(glyph, gx, gy) / 255.0;
      uint8_t* p = cell.rgba.data() + static_cast<size_t>(cy * cell.width + cx) * 4;
      // Colours for untinted use: a warm white fill over a deep sea-blue rim.
      p[0] = static_cast<uint8_t>(30 + fill * 225 * fade);
      p[1] = static_cast<uint8_t>(60 + fill * (195 * fade));
      p[2] = static_cast<uint8_t>(110 + fill * (145 * fade - 40));
      // Alpha takes the rim where the glyph is empty and fill × fade inside it, rounded by + 0.5.
      p[3] = static_cast<uint8_t>(255 * (rim * (1.0 - fill) + fill * fade) + 0.5);
    }
  }
  return cell;
}

std::vector<FontFiles> RenderAllFonts(const std::string& fontDir) {
  const FontRecipe specs[] = {
      {"KelUnicode", "DejaVuSans.ttf", 14, 0},
      {"Artistik", "DejaVuSans-Bold.ttf", 24, 2},
      {"ArtistikDigits", "DejaVuSans-Bold.ttf", 40, 3},
  };
  std::vector<char32_t> digits = {U' ', U'+', U'-'};
  AddRange(digits, U'0', U'9');
  std::vector<FontFiles> fonts;
  for (const FontRecipe& item : specs) {
    int height = 0;
    const bool digitsOnly = std::string(item.name) == "ArtistikDigits";
    // ArtistikDigits gets only space, "+", "-" and 0-9; the other fonts get the full text set.
    const std::vector<GlyphCell> cells = RenderCells(item, fontDir, digitsOnly ? digits : TextCharacters(), height);
    fonts.push_back(PackFont(item.name, height, cells));
  }
  return fonts;
}

}  // namespace gwdata
