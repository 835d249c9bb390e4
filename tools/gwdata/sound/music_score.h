#pragma once

#include <map>
#include <string>
#include <vector>

namespace gwdata::sound {

// A piece of music as written in content/music/*.txt (the notation is described in
// content/music/README.md): voices, sections of bars with chords, written lines and
// accompaniment styles, and the form that strings the sections together.
inline constexpr int kStepsPerBar = 16;  // sixteenth notes of a 4/4 bar

struct Step {
  enum class Kind { Hold, Note, Off } kind = Kind::Hold;
  int key = 0;       // MIDI key of a Note
  int velocity = 100;  // percent of the voice's volume
};

struct Chord {
  int root = 0;              // pitch class, 0 = C
  std::vector<int> tones;    // semitones above the root, the root (0) first
  int bass = 0;              // pitch class of the bass note (the root unless "/X")
};

struct Voice {
  std::string name;
  int program = 0;   // General MIDI program; for a drum, the drum key
  bool drum = false;
  int volume = 48;   // 0..64
  int pan = 128;     // 0..255
  int octave = 4;    // register of the accompaniment styles
  double length = 1.2;  // seconds of each rendered instrument sample
};

struct Section {
  std::string name;
  std::vector<std::vector<Chord>> chords;             // per bar, shared evenly by the bar
  std::map<std::string, std::vector<Step>> lines;     // written voices, kStepsPerBar a bar
  std::map<std::string, std::string> styles;          // voice -> accompaniment style
  std::map<std::string, std::string> drums;           // drum voice -> pattern of one bar
  int Bars() const { return static_cast<int>(chords.size()); }
};

struct Score {
  std::string module;  // archive name, e.g. "harbour.mo3"
  std::string title;
  int tempo = 100;      // beats a minute
  int patternBars = 2;  // bars in one pattern (one order)
  std::vector<Voice> voices;
  std::map<std::string, Section> sections;
  std::vector<std::string> form;

  const Voice* FindVoice(const std::string& name) const;
};

// Parses the notation; throws std::runtime_error naming `source` and the line on a mistake.
Score ParseScore(const std::string& text, const std::string& source);

}  // namespace gwdata::sound
