#pragma once

#include <string>
#include <vector>

#include "tools/gwdata/sound/music_score.h"

namespace gwdata::sound {

// The lanes (one tracker channel each) of a voice through one section: a written line, an
// accompaniment style played from the chords, or a drum pattern.
using Lane = std::vector<Step>;

// Styles: "bass" (root, then fifth), "walk" (root, third, fifth, sixth), "arp" (an eighth-note
// guitar arpeggio on two ringing lanes), "broken" (the same on one lane), "pad" (the chord held
// through the bar), "strum" (the chord on beats 1 and 3), "offbeat" (short chords between the
// beats). Throws std::runtime_error for an unknown style.
std::vector<Lane> PlayStyle(const std::string& style, const Voice& voice, const Section& section);
int LanesOfStyle(const std::string& style);

std::vector<Lane> VoiceLanes(const Voice& voice, const Section& section);

}  // namespace gwdata::sound
