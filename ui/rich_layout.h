#pragma once

#include <string>
#include <vector>

#include "ui/font_source.h"
#include "ui/label.h"
#include "ui/rich_label.h"

namespace gw {

// The result of laying out rich-label markup.
struct RichLayout {
    std::vector<RichRun> Runs;
    std::vector<std::string> LinkActions;  // one per link, in order
    int Width = 0;
    int Height = 0;
    int Lines = 0;
};

// Lays out marked-up text in `font` for an area `areaWidth` wide, words wrapping outside tables,
// with `alignment` outside alignment blocks. Unknown markup is ignored and an unclosed brace is
// taken as text, so any text lays out.
RichLayout LayoutRichText(const std::u16string& text, const UiFont& font, int areaWidth,
                              TextAlignment alignment);

}  // namespace gw
