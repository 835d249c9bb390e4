#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/font_source.h"
#include "ui/label.h"

namespace gw {

// The caption as one paragraph: trailing blanks cut, line breaks and tabs turned into spaces.
std::u16string PrepareCaption(const std::u16string& caption);

// Cuts a prepared caption greedily into lines no wider than `areaWidth` less the indentation of
// each line (`indent(lineIndex)`, 0 for none); breaks at the last space, or inside a word that
// alone is too wide. Every line moves on by at least one character, so the cutting always ends.
// Fills Text, Width, Spaces and Indented of each line.
std::vector<LabelLine> WrapCaption(const std::u16string& text, const UiFont& font, int areaWidth,
                                       const std::function<int(int)>& indent);

// The pixels inner space `index` (from 0) of a justified line gets: `extra` spread over `spaces`
// spaces as equal whole shares, the remainder one pixel each to spaces spread evenly through
// the line. 0 when there are no spaces.
int JustifyShare(int extra, int spaces, int index);

}  // namespace gw
