/*
 * Turns one voice's part in a section into tracker lanes of steps. A written line is returned as
 * it stands, a named style is played from the section's chords, and a drum pattern string is
 * expanded into hits. PlayStyle sizes the lanes from LanesOfStyle before the bass, arpeggio or
 * chord player fills them, so both must agree on every style name. Each player finds the sounding
 * chord with ChordAt and writes Note or Off steps; steps it skips stay as the lane was built.
 */
#include "tools/gwdata/sound/accompaniment.h"

#include <stdexcept>

namespace gwdata::sound {
namespace {

// The chord sounding at a step of a bar (the bar's chords share it evenly).
const Chord& ChordAt(const Section& section, int bar, int step) {
  // Integer scaling gives each chord of the bar an equal share of its steps: with two chords,
  // every step below half of kStepsPerBar maps to chord 0 and the rest to chord 1.
  const auto& chords = section.chords[static_cast<size_t>(bar)];
  return chords[static_cast<size_t>(step) * chords.size() / kStepsPerBar];
}

// Three chord tones in close position from the voice's octave: root, third and the top tone.
std::vector<int> Voicing(const Chord& chord, const Voice& voice) {
  // Octave 4 gives base 60, the MIDI numbering where middle C is 60. Tones 0 and 1 and the last
  // tone are used, so a four-tone chord drops its third entry; tones needs at least two entries.
  const int base = 12 * (voice.octave + 1);
  std::vector<int> keys;
  for (size_t k : {size_t{0}, size_t{1}, chord.tones.size() - 1}) {
    keys.push_back(base + chord.root + chord.tones[k]);
  }
  return keys;
}

Step Hit(int key, int velocity) { return {Step::Kind::Note, key, velocity}; }
Step Off() { return {Step::Kind::Off, 0, 0}; }

void PlayBass(const std::string& style, const Voice& voice, const Section& section, Lane& lane) {
  const int base = 12 * (voice.octave + 1);
  for (int bar = 0; bar < section.Bars(); ++bar) {
    for (int beat = 0; beat < 4; ++beat) {
      const int step = beat * 4;
      const Chord& chord = ChordAt(section, bar, step);
      // Comparing addresses sees a change only when step - 1 fell in another chord entry, so a
      // change between two beats goes unseen, and two equal chords still count as a change.
      const bool changed = step > 0 && &chord != &ChordAt(section, bar, step - 1);
      const int root = base + chord.bass;
      const int third = base + chord.root + chord.tones[1];
      const int fifth = base + chord.root + 7;
      const size_t at = static_cast<size_t>(bar * kStepsPerBar + step);
      if (style == "walk") {
        // A beat where the chord just changed takes the new chord's bass instead of its place in
        // the walk.
        const int keys[4] = {root, third, fifth, base + chord.root + 9};
        lane[at] = Hit(changed ? root : keys[beat], beat == 0 ? 100 : 85);
      } else if (beat == 0 || beat == 2 || changed) {
        // Beats 1 and 3 sound, plus any beat where the chord changed; beat 3 takes the fifth
        // unless its chord is new.
        lane[at] = Hit(beat == 2 && !changed ? fifth : root, beat == 0 ? 100 : 88);
      }
    }
  }
}

void PlayArpeggio(const Voice& voice, const Section& section, std::vector<Lane>& lanes) {
  // Indexes into root, third, top tone and the octave-up root appended below.
  static const int kOrder[8] = {0, 2, 1, 2, 3, 2, 1, 2};
  for (int bar = 0; bar < section.Bars(); ++bar) {
    for (int eighth = 0; eighth < 8; ++eighth) {
      const int step = eighth * 2;
      std::vector<int> keys = Voicing(ChordAt(section, bar, step), voice);
      keys.push_back(keys[0] + 12);
      // eighth % 2 picks the lane, so with two lanes consecutive notes land on different channels.
      const size_t lane = lanes.size() == 1 ? 0 : static_cast<size_t>(eighth % 2);
      lanes[lane][static_cast<size_t>(bar * kStepsPerBar + step)] =
          Hit(keys[static_cast<size_t>(kOrder[eighth])], eighth % 4 == 0 ? 95 : 78);
    }
  }
}

void PlayChords(const std::string& style, const Voice& voice, const Section& section, std::vector<Lane>& lanes) {
  for (int bar = 0; bar < section.Bars(); ++bar) {
    for (int step = 0; step < kStepsPerBar; ++step) {
      const Chord& chord = ChordAt(section, bar, step);
      const bool changed = step > 0 && &chord != &ChordAt(section, bar, step - 1);
      bool hit = false;
      int velocity = 90;
      if (style == "pad") {
        hit = step == 0 || changed;
      } else if (style == "strum") {
        hit = step == 0 || step == 8 || changed;
        velocity = step == 0 ? 95 : 82;
      } else {
        hit = step % 4 == 2;
        velocity = 80;
      }
      const size_t at = static_cast<size_t>(bar * kStepsPerBar + step);
      const std::vector<int> keys = Voicing(chord, voice);
      for (size_t k = 0; k < lanes.size(); ++k) {
        if (hit) {
          lanes[k][at] = Hit(keys[k], velocity);
        } else if (style == "offbeat" && step % 4 == 3) {
          lanes[k][at] = Off();
        }
      }
    }
  }
}

}  // namespace

int LanesOfStyle(const std::string& style) {
  if (style == "bass" || style == "walk" || style == "broken") {
    return 1;
  }
  if (style == "arp") {
    return 2;
  }
  if (style == "pad" || style == "strum" || style == "offbeat") {
    return 3;
  }
  throw std::runtime_error("unknown accompaniment style \"" + style + "\"");
}

std::vector<Lane> PlayStyle(const std::string& style, const Voice& voice, const Section& section) {
  std::vector<Lane> lanes(static_cast<size_t>(LanesOfStyle(style)),
                          Lane(static_cast<size_t>(section.Bars() * kStepsPerBar)));
  if (style == "bass" || style == "walk") {
    PlayBass(style, voice, section, lanes[0]);
  } else if (style == "arp" || style == "broken") {
    PlayArpeggio(voice, section, lanes);
  } else {
    PlayChords(style, voice, section, lanes);
  }
  return lanes;
}

std::vector<Lane> VoiceLanes(const Voice& voice, const Section& section) {
  const size_t steps = static_cast<size_t>(section.Bars() * kStepsPerBar);
  // A written line wins over a style, and a style wins over a drum pattern; a voice with none of
  // them gets no lanes.
  if (const auto line = section.lines.find(voice.name); line != section.lines.end()) {
    return {line->second};
  }
  if (const auto style = section.styles.find(voice.name); style != section.styles.end()) {
    return PlayStyle(style->second, voice, section);
  }
  if (const auto drum = section.drums.find(voice.name); drum != section.drums.end()) {
    const std::string& pattern = drum->second;
    // Each pattern character covers an equal share of the bar, and the pattern restarts every bar.
    // 'x' hits at velocity 100 and any other character except '.' at 60, always on key 60.
    const size_t each = kStepsPerBar / pattern.size();
    Lane lane(steps);
    for (size_t at = 0; at < steps; at += each) {
      const char c = pattern[(at % kStepsPerBar) / each];
      if (c != '.') {
        lane[at] = Hit(60, c == 'x' ? 100 : 60);
      }
    }
    return {lane};
  }
  return {};
}

}  // namespace gwdata::sound
