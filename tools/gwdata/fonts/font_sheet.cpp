/*
 * Packs a font's glyph cells into one RGBA sheet and writes the matching font file. SheetWidth
 * picks a roughly square width from the cells' total area, and PlaceCells lays the cells in
 * fixed-height rows with a one-pixel gap. CopyCell blits each cell, and Metrics records each
 * cell's place and spacing in the XML.
 */
#include "tools/gwdata/fonts/font_sheet.h"

#include <algorithm>
#include <cmath>

namespace gwdata {
namespace {

constexpr int kGap = 1;

struct Placement {
  int x = 0;
  int y = 0;
};

// Rows of fixed height, filled left to right up to `sheetWidth`.
std::vector<Placement> PlaceCells(const std::vector<GlyphCell>& cells, int height, int sheetWidth, int& sheetHeight) {
  std::vector<Placement> places;
  int x = 0;
  int y = 0;
  for (const GlyphCell& cell : cells) {
    // A cell wider than the sheet still goes at the start of a row, because wrapping needs x > 0.
    if (x > 0 && x + cell.width > sheetWidth) {
      x = 0;
      y += height + kGap;
    }
    places.push_back({x, y});
    x += cell.width + kGap;
  }
  // The last row adds no trailing gap.
  sheetHeight = y + height;
  return places;
}

int SheetWidth(const std::vector<GlyphCell>& cells, int height) {
  long area = 0;
  int widest = 1;
  for (const GlyphCell& cell : cells) {
    area += static_cast<long>(cell.width + kGap) * (height + kGap);
    widest = std::max(widest, cell.width);
  }
  // Example: 100 cells of width 9 at height 19 take 10 × 20 each, an area of 20000 with square
  // root 141.4, so the width is 142, or the widest cell if that is larger.
  return std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))));
}

void CopyCell(const GlyphCell& cell, int height, Placement at, gw::RgbaImage& sheet) {
  for (int y = 0; y < height; ++y) {
    // Each cell is exactly cell.width × height pixels, copied row by row into the sheet at its
    // placement.
    const auto* src = cell.rgba.data() + static_cast<size_t>(y * cell.width) * 4;
    auto* dst = sheet.pixels.data() + (static_cast<size_t>(at.y + y) * static_cast<size_t>(sheet.width) +
                                       static_cast<size_t>(at.x)) * 4;
    std::copy(src, src + static_cast<ptrdiff_t>(cell.width) * 4, dst);
  }
}

std::string Metrics(const std::vector<GlyphCell>& cells, const std::vector<Placement>& places) {
  std::string text;
  for (size_t i = 0; i < cells.size(); ++i) {
    const GlyphCell& c = cells[i];
    // Each record is code:x:y:before:width:after, comma-separated, in cell order.
    text += (i == 0 ? "" : ",") + std::to_string(static_cast<uint32_t>(c.code)) + ":" + std::to_string(places[i].x) +
            ":" + std::to_string(places[i].y) + ":" + std::to_string(c.before) + ":" + std::to_string(c.width) + ":" +
            std::to_string(c.after);
  }
  return text;
}

}  // namespace

GlyphCell PlainCell(const GlyphBitmap& glyph, int ascender, int height) {
  GlyphCell cell;
  cell.code = glyph.code;
  // A blank glyph keeps one transparent column, so every record has a real source rectangle.
  cell.width = std::max(glyph.width, 1);
  cell.before = glyph.left;
  // after makes before + width + after equal the glyph's advance, even with the one-column minimum
  // width.
  cell.after = glyph.advance - cell.before - cell.width;
  cell.rgba.assign(static_cast<size_t>(cell.width * height) * 4, 0);
  const int top = ascender - glyph.top;
  for (int y = 0; y < glyph.height; ++y) {
    const int cy = top + y;
    // Glyph rows outside the cell height are clipped.
    if (cy < 0 || cy >= height) continue;
    for (int x = 0; x < glyph.width; ++x) {
      uint8_t* p = cell.rgba.data() + static_cast<size_t>(cy * cell.width + x) * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = glyph.coverage[static_cast<size_t>(y * glyph.width + x)];
    }
  }
  return cell;
}

FontFiles PackFont(const std::string& name, int height, const std::vector<GlyphCell>& cells) {
  const int width = SheetWidth(cells, height);
  int sheetHeight = 0;
  const std::vector<Placement> places = PlaceCells(cells, height, width, sheetHeight);
  FontFiles out;
  // The sheet's name is the one the font file's Picture tag names.
  out.sheet.name = name + ".png";
  gw::RgbaImage& image = out.sheet.image;
  image.width = width;
  image.height = sheetHeight;
  image.hasAlpha = true;
  // The sheet starts fully transparent, so the gaps between cells stay clear.
  image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(sheetHeight) * 4, 0);
  for (size_t i = 0; i < cells.size(); ++i) {
    CopyCell(cells[i], height, places[i], image);
  }
  const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KelFont>\r\n\t<Name>" + name +
                          "</Name>\r\n\t<Height>" + std::to_string(height) + "</Height>\r\n\t<Picture>" +
                          out.sheet.name + "</Picture>\r\n\t<Metrics>" + Metrics(cells, places) +
                          "</Metrics>\r\n</KelFont>\r\n";
  out.file = {name + ".xml", TextBytes(xml), kTagFile};
  return out;
}

}  // namespace gwdata
