#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gwdata::sound {

// A FastTracker 2 module (XM, version 1.04), the small subset the game's music needs: 16-bit
// mono samples, one or more per instrument with a key map, a sustain volume envelope with a
// fade-out on key-off, linear frequencies. libopenmpt reads a module by its content, so an XM
// file stored under a ".mo3" name plays as such.
namespace xm {

inline constexpr uint8_t kNoteOff = 97;
inline constexpr int kMaxChannels = 32;
inline constexpr int kMaxRows = 256;

struct Cell {
  uint8_t note = 0;        // 1..96 (1 = C-0, 49 = C-4), kNoteOff, or 0 for none
  uint8_t instrument = 0;  // 1-based, 0 for none
  uint8_t volume = 0;      // volume column: 0x10 + 0..64 sets the volume, 0 for none
  uint8_t effect = 0;
  uint8_t parameter = 0;
};

struct Pattern {
  int rows = 64;
  std::vector<Cell> cells;  // rows x channels, row by row
};

struct Sample {
  std::string name;
  std::vector<int16_t> data;
  uint8_t volume = 64;   // 0..64
  int8_t finetune = 0;   // 1/128 semitone
  int8_t relativeNote = 0;
  uint8_t panning = 128;
};

struct Instrument {
  std::string name;
  std::vector<Sample> samples;
  uint8_t keymap[96] = {};  // sample index for each note 1..96
  uint16_t fadeout = 0;     // volume drop per tick after key-off, of 65536
};

struct Module {
  std::string name;
  int channels = 8;  // even, 2..32
  int speed = 6;     // ticks per row
  int bpm = 125;
  int restart = 0;   // order the song loops back to
  std::vector<uint8_t> orders;
  std::vector<Pattern> patterns;
  std::vector<Instrument> instruments;
};

// XM note (1..96) for a MIDI key (60 = middle C = C-4); 0 when out of range.
uint8_t NoteOfMidiKey(int key);
// Relative note and finetune that make a sample recorded at `rate` Hz at MIDI key `rootKey`
// play at its own pitch for that key.
void TuneSample(Sample& sample, int rate, int rootKey);

// The file's bytes; throws std::runtime_error when the module breaks the format's limits.
std::vector<uint8_t> Write(const Module& module);

}  // namespace xm
}  // namespace gwdata::sound
