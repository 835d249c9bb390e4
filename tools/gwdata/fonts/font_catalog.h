#pragma once

#include <string>
#include <vector>

#include "tools/gwdata/fonts/font_sheet.h"

namespace gwdata {

// Folder of the DejaVu fonts (Debian's fonts-dejavu-core).
inline constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// The characters of the game's text font: the space first (its record stands in for characters
// the font lacks), then Basic Latin, Latin-1, Latin Extended-A, Greek, Cyrillic and common
// punctuation, each only when the face has it.
std::vector<char32_t> TextCharacters();

// "KelUnicode" (DejaVu Sans), "Artistik" (bold heading face with an outline and a vertical
// gradient) and "ArtistikDigits" (large digits, "+" and "-"), each a glyph sheet and its font
// file. Deterministic for a given FreeType and font version.
std::vector<FontFiles> RenderAllFonts(const std::string& fontDir = kDejaVuDir);

// An outlined cell: the glyph grown by `outline` pixels all round forms an opaque rim, the
// glyph's own pixels a fill fading from opaque at the top to 60 % at the bottom, so the shape
// reads the same when the game tints it to one colour.
GlyphCell OutlinedCell(const GlyphBitmap& glyph, int ascender, int height, int outline);

}  // namespace gwdata
