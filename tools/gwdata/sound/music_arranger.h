#pragma once

#include <cstdint>
#include <vector>

#include "tools/gwdata/sound/music_score.h"
#include "tools/gwdata/sound/soundfont_renderer.h"

namespace gwdata::sound {

// Turns a score into an XM module: every voice becomes an instrument whose samples are its
// notes rendered from the soundfont (one every half octave of the range it plays), every
// section becomes patterns of `patternBars` bars, and the form becomes the order list, which
// loops back to its start. The mix is scaled so the music sits at kMusicLufs.
std::vector<uint8_t> ArrangeModule(const Score& score, SoundfontRenderer& renderer);

}  // namespace gwdata::sound
