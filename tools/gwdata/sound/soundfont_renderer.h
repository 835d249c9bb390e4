#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/gwdata/sound/dsp.h"

namespace gwdata::sound {

// The General MIDI soundfont every instrument note is rendered from (Debian package
// musescore-general-soundfont-small). A different soundfont gives different bytes.
inline constexpr const char* kSoundfontPath = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// General MIDI programs (0-based) the sounds and modules use.
namespace gm {
inline constexpr int kPiano = 0, kCelesta = 8, kGlockenspiel = 9, kMusicBox = 10, kVibraphone = 11,
                     kMarimba = 12, kXylophone = 13, kTubularBells = 14, kAccordion = 21,
                     kNylonGuitar = 24, kFingeredBass = 33, kPizzicato = 45, kHarp = 46,
                     kStrings = 48, kTrumpet = 56, kHorn = 60, kBrass = 61, kFlute = 73,
                     kRecorder = 74, kWhistle = 78, kOcarina = 79, kSteelDrums = 114,
                     kWoodblock = 115, kKalimba = 108;
// Percussion bank: General MIDI drum keys.
inline constexpr int kDrums = -1;
}  // namespace gm

// One note: `program` a General MIDI program, or gm::kDrums for the percussion kit (then
// `key` picks the drum).
struct Note {
  double start = 0;   // seconds
  double length = 0;  // seconds until the key is released
  int key = 60;       // MIDI key, 60 = middle C
  int velocity = 90;
  int program = gm::kPiano;
};

// Renders notes with FluidSynth, offline: no audio driver, no reverb or chorus (the game adds
// none either, so the sounds stay dry and clear), one synthesiser reused for every render.
class SoundfontRenderer {
public:
  explicit SoundfontRenderer(const std::string& soundfontPath = kSoundfontPath);
  ~SoundfontRenderer();
  SoundfontRenderer(const SoundfontRenderer&) = delete;
  SoundfontRenderer& operator=(const SoundfontRenderer&) = delete;

  // The notes mixed to mono, `seconds` long (the tail after the last release is kept up to that).
  Mono Render(const std::vector<Note>& notes, double seconds);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gwdata::sound
