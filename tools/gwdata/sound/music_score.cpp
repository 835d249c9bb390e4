/*
 * Reads a line-based score text into a Score. Parse walks the text line by line. Header lines set
 * the module, title, tempo and pattern size, and voice and drum lines declare voices. A section
 * line opens a section, optionally copied from an earlier one, and later lines fill it with
 * chords, written notes, style text, drum patterns or copies; form lists the sections in play
 * order. replaced_ lets the first line a section writes for a part override what it inherited,
 * with later lines appending. A final pass checks each section's length against the pattern size
 * and each written line against its section.
 */
#include "tools/gwdata/sound/music_score.h"

#include <sstream>
#include <stdexcept>

#include "tools/gwdata/sound/soundfont_renderer.h"

namespace gwdata::sound {
namespace {

// A word of the score text and the number it selects; Lookup searches arrays of these.
struct Named {
  const char* name;
  int value;
};

// Instrument words of voice lines and the General MIDI programs they select.
constexpr Named kInstruments[] = {
    {"piano", gm::kPiano}, {"celesta", gm::kCelesta}, {"glockenspiel", gm::kGlockenspiel},
    {"music-box", gm::kMusicBox}, {"vibraphone", gm::kVibraphone}, {"marimba", gm::kMarimba},
    {"xylophone", gm::kXylophone}, {"accordion", gm::kAccordion}, {"nylon-guitar", gm::kNylonGuitar},
    {"fingered-bass", gm::kFingeredBass}, {"pizzicato", gm::kPizzicato}, {"harp", gm::kHarp},
    {"strings", gm::kStrings}, {"trumpet", gm::kTrumpet}, {"horn", gm::kHorn}, {"flute", gm::kFlute},
    {"recorder", gm::kRecorder}, {"whistle", gm::kWhistle}, {"ocarina", gm::kOcarina},
    {"steel-drums", gm::kSteelDrums}, {"kalimba", gm::kKalimba}};

// General MIDI percussion keys.
constexpr Named kDrums[] = {{"kick", 36}, {"side-stick", 37}, {"snare", 38}, {"hand-clap", 39},
                            {"closed-hihat", 42}, {"tambourine", 54}, {"ride", 51}, {"cabasa", 69},
                            {"shaker", 70}, {"claves", 75}, {"wood-block", 77}, {"triangle", 81},
                            {"bongo", 61}, {"conga", 63}};

// A chord suffix and the semitones of its tones above the root.
struct ChordKind {
  const char* suffix;
  std::vector<int> tones;
};

// Suffixes are compared whole with the text between the root and an optional slash, and the empty
// suffix is the major triad. "am7" gives root 9 and tones {0, 3, 7, 10}, and "g" gives {0, 4, 7}.
const std::vector<ChordKind>& ChordKinds() {
  // Longest suffixes first, so "maj7" is not read as "m" + "aj7".
  static const std::vector<ChordKind> kinds = {
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"sus2", {0, 2, 7}}, {"add9", {0, 4, 7, 14}},
      {"dim", {0, 3, 6}},      {"m7", {0, 3, 7, 10}}, {"m6", {0, 3, 7, 9}}, {"6", {0, 4, 7, 9}},
      {"7", {0, 4, 7, 10}},    {"m", {0, 3, 7}},     {"", {0, 4, 7}}};
  return kinds;
}

// A comment starts with "#" at the start of a word, so sharps ("f#4") are not comments.
std::string WithoutComment(const std::string& line) {
  // In "| f#4 g4 # end" the first '#' follows 'f' and stays, while the second follows a space and
  // cuts the line there.
  for (size_t k = 0; k < line.size(); ++k) {
    if (line[k] == '#' && (k == 0 || std::isspace(static_cast<unsigned char>(line[k - 1])) != 0)) {
      return line.substr(0, k);
    }
  }
  return line;
}

// Parses one text, whose `source` name labels error messages. It holds per-text state, and
// ParseScore makes a fresh one for each call.
class Parser {
public:
  explicit Parser(std::string source) : source_(std::move(source)) {}
  Score Parse(const std::string& text);

private:
  // Throws with the source name and the current line, as "name:LINE: message"; being noreturn lets
  // callers end without a return.
  [[noreturn]] void Fail(const std::string& message) const {
    throw std::runtime_error(source_ + ":" + std::to_string(line_) + ": " + message);
  }
  int Number(const std::string& word, int low, int high) const;
  int Lookup(const Named* table, size_t count, const std::string& word, const char* what) const;
  // Semitones above the C of the letter's octave: -1 (cb) to 12 (b#).
  int Pitch(const std::string& text, size_t& at) const;
  // Wraps Pitch into 0..11, so "cb" (-1) gives 11 and "b#" (12) gives 0.
  int PitchClass(const std::string& text, size_t& at) const { return (Pitch(text, at) + 12) % 12; }
  Chord ParseChord(const std::string& word) const;
  Step ParseStep(const std::string& word) const;
  std::vector<std::vector<std::string>> Bars(std::istringstream& words) const;
  void VoiceLine(Score& score, std::istringstream& words, bool drum);
  void SectionLine(Score& score, Section& section, const std::string& head, std::istringstream& words);
  // "<voice> from <other> [semitones]": the other voice's written line of this section, transposed.
  void CopyLine(Section& section, const std::string& voice, const std::string& what);

  std::string source_;
  // Counts the lines read so far, so during parsing it is the 1-based number of the current line.
  int line_ = 0;
  std::map<std::string, bool> replaced_;  // written lines of a "like" section already overridden
};

// Accepts only a word that stoi consumes entirely and that lies in [low, high]. "12" passes for
// 1..40, while "12x" and "abc" fail, and stoi's own exceptions, such as out of range, reach the
// same failure.
int Parser::Number(const std::string& word, int low, int high) const {
  try {
    size_t used = 0;
    const int value = std::stoi(word, &used);
    if (used == word.size() && value >= low && value <= high) {
      return value;
    }
  } catch (const std::exception&) {
  }
  Fail("\"" + word + "\" is not a number from " + std::to_string(low) + " to " + std::to_string(high));
}

// Searches by exact name; a failure names the kind of thing sought, as in "unknown drum".
int Parser::Lookup(const Named* table, size_t count, const std::string& word, const char* what) const {
  for (size_t k = 0; k < count; ++k) {
    if (word == table[k].name) {
      return table[k].value;
    }
  }
  Fail(std::string("unknown ") + what + " \"" + word + "\"");
}

// Reads a letter a to g in either case and one optional '#' or 'b', moving `at` past them. "bb3"
// gives 11 - 1 = 10 and leaves `at` at 2. A missing or other first character fails.
int Parser::Pitch(const std::string& text, size_t& at) const {
  static const int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  const char letter = static_cast<char>(std::tolower(at < text.size() ? text[at] : '?'));
  if (letter < 'a' || letter > 'g') {
    Fail("\"" + text + "\" does not start with a note name");
  }
  int pc = kNatural[letter - 'a'];
  ++at;
  if (at < text.size() && (text[at] == '#' || text[at] == 'b')) {
    pc += text[at] == '#' ? 1 : -1;
    ++at;
  }
  return pc;
}

// Reads a root pitch class, a suffix up to an optional slash, then a bass. "am7/e" gives root 9,
// the m7 tones and bass 4; without a slash the bass is the root.
Chord Parser::ParseChord(const std::string& word) const {
  Chord chord;
  size_t at = 0;
  chord.root = PitchClass(word, at);
  chord.bass = chord.root;
  const size_t slash = word.find('/', at);
  const std::string suffix = word.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
  bool known = false;
  for (const ChordKind& kind : ChordKinds()) {
    if (suffix == kind.suffix) {
      chord.tones = kind.tones;
      known = true;
      break;
    }
  }
  if (!known) {
    Fail("unknown chord \"" + word + "\"");
  }
  if (slash != std::string::npos) {
    size_t bassAt = slash + 1;
    chord.bass = PitchClass(word, bassAt);
  }
  return chord;
}

// "c5", "f#4", "bb3" (octave 4 holds middle C); "c5!" is accented, "c5'" soft; "-" holds, "." ends.
Step Parser::ParseStep(const std::string& word) const {
  Step step;
  if (word == "-") {
    return step;
  }
  if (word == ".") {
    step.kind = Step::Kind::Off;
    return step;
  }
  size_t at = 0;
  const int pitch = Pitch(word, at);
  if (at >= word.size() || word[at] < '0' || word[at] > '8') {
    Fail("the note \"" + word + "\" has no octave");
  }
  step.kind = Step::Kind::Note;
  // The key is 12 × (octave + 1) plus the pitch: "c4" is 60, "f#4" 66, "bb3" 58 and "cb4" 59. The
  // octave is a single digit, 0 to 8.
  step.key = 12 * (word[at] - '0' + 1) + pitch;
  ++at;
  // At most one mark may follow: '!' sets velocity 115 and an apostrophe 75; otherwise Step's
  // default velocity stays.
  if (at < word.size() && word[at] == '!') {
    step.velocity = 115, ++at;
  } else if (at < word.size() && word[at] == '\'') {
    step.velocity = 75, ++at;
  }
  if (at != word.size()) {
    Fail("\"" + word + "\" is not a note");
  }
  return step;
}

// Splits words into bars at each "|". The text must start with one, and a bar between two bar
// lines may not be empty. A closing "|" leaves an empty last bar that is dropped, so "| c5 d5 | e5
// |" gives {c5 d5} and {e5}.
std::vector<std::vector<std::string>> Parser::Bars(std::istringstream& words) const {
  std::vector<std::vector<std::string>> bars;
  bool open = false;
  std::string word;
  while (words >> word) {
    if (word == "|") {
      if (open && bars.back().empty()) {
        Fail("an empty bar");
      }
      bars.emplace_back();
      open = true;
    } else if (!open) {
      Fail("a bar line \"|\" must come first");
    } else {
      bars.back().push_back(word);
    }
  }
  if (!bars.empty() && bars.back().empty()) {
    bars.pop_back();
  }
  if (bars.empty()) {
    Fail("no bars");
  }
  return bars;
}

// Reads "NAME INSTRUMENT" and then key/value pairs. Drum voices look the instrument up among
// percussion keys, so their program holds a key, not a GM program.
void Parser::VoiceLine(Score& score, std::istringstream& words, bool drum) {
  Voice voice;
  std::string instrument;
  if (!(words >> voice.name >> instrument)) {
    Fail("a voice needs a name and an instrument");
  }
  if (score.FindVoice(voice.name) != nullptr) {
    Fail("the voice \"" + voice.name + "\" is declared twice");
  }
  voice.drum = drum;
  voice.program = drum ? Lookup(kDrums, std::size(kDrums), instrument, "drum")
                       : Lookup(kInstruments, std::size(kInstruments), instrument, "instrument");
  // Default render length in seconds: 0.6 for drums and 1.2 for pitched voices.
  voice.length = drum ? 0.6 : 1.2;
  std::string key, value;
  while (words >> key >> value) {
    if (key == "vol") {
      voice.volume = Number(value, 0, 64);
    } else if (key == "pan") {
      voice.pan = Number(value, 0, 255);
    } else if (key == "octave") {
      voice.octave = Number(value, 1, 7);
    } else if (key == "length") {
      // Length is written in tenths of a second, so "length 15" gives 1.5 s, within a range of 0.1
      // to 4.0 s.
      voice.length = Number(value, 1, 40) / 10.0;
    } else {
      Fail("unknown voice setting \"" + key + "\"");
    }
  }
  score.voices.push_back(voice);
}

// Copies only the other voice's written line in this section, not a style, and the shift defaults
// to 0 when omitted.
void Parser::CopyLine(Section& section, const std::string& voice, const std::string& what) {
  std::istringstream words(what);
  std::string other, shift = "0";
  words >> other >> shift;
  const auto line = section.lines.find(other);
  if (line == section.lines.end()) {
    Fail("the voice \"" + other + "\" has no written line in this section to copy");
  }
  const int semitones = Number(shift, -36, 36);
  std::vector<Step> steps = line->second;
  for (Step& step : steps) {
    // Only note steps are shifted; other steps are copied unchanged.
    step.key += step.kind == Step::Kind::Note ? semitones : 0;
  }
  // The copy replaces any style and counts as this section's override, so further written bars for
  // the voice append after it.
  section.styles.erase(voice);
  section.lines[voice] = std::move(steps);
  replaced_[voice] = true;
}

void Parser::SectionLine(Score& score, Section& section, const std::string& head, std::istringstream& words) {
  // The first chords line of a section drops the chords inherited through "like", and later lines
  // append bars.
  if (head == "chords") {
    if (!replaced_["chords"]) {
      section.chords.clear();
      replaced_["chords"] = true;
    }
    for (const auto& bar : Bars(words)) {
      std::vector<Chord> chords;
      for (const std::string& word : bar) {
        chords.push_back(ParseChord(word));
      }
      // The number of chords in a bar must divide kStepsPerBar evenly.
      if (kStepsPerBar % chords.size() != 0) {
        Fail("a bar holds 1, 2 or 4 chords");
      }
      section.chords.push_back(chords);
    }
    return;
  }
  const Voice* voice = score.FindVoice(head);
  if (voice == nullptr) {
    Fail("unknown voice \"" + head + "\"");
  }
  std::string rest;
  std::getline(words >> std::ws, rest);
  // Trims trailing blanks; an all-blank rest becomes empty, because npos + 1 wraps to 0.
  rest.erase(rest.find_last_not_of(" \t\r") + 1);
  // "off" silences the voice in this section, removing anything it inherited.
  if (rest == "off") {
    section.lines.erase(head), section.styles.erase(head), section.drums.erase(head);
    return;
  }
  if (voice->drum) {
    // The pattern must be one word with no spaces, because spaces count toward the length and are
    // not among x, o and '.'.
    if (rest.size() != 8 && rest.size() != 16) {
      Fail("a drum pattern is 8 or 16 steps of x (hit), o (soft) and . (nothing)");
    }
    if (rest.find_first_not_of("xo.") != std::string::npos) {
      Fail("a drum pattern uses only x, o and .");
    }
    section.drums[head] = rest;
    return;
  }
  if (rest.rfind("from ", 0) == 0) {
    CopyLine(section, head, rest.substr(5));
    return;
  }
  // Any text that does not start with a bar line, including none, is kept as the voice's style and
  // drops its written line.
  if (rest.empty() || rest[0] != '|') {
    section.lines.erase(head);
    section.styles[head] = rest;
    return;
  }
  std::istringstream barWords(rest);
  // Creates the line if the voice had none; `steps` is a reference, so bars append directly into
  // the section.
  std::vector<Step>& steps = section.lines[head];
  // This is the voice's first written line in this section, so it drops what "like" inherited.
  if (!replaced_[head]) {
    steps.clear();
    section.styles.erase(head);
    replaced_[head] = true;
  }
  for (const auto& bar : Bars(barWords)) {
    if (kStepsPerBar % bar.size() != 0) {
      Fail("a bar holds 1, 2, 4, 8 or 16 notes");
    }
    // Each word fills kStepsPerBar / words steps: its parsed step, then default steps, the same as
    // "-". If kStepsPerBar is 16, a bar of 4 words gives each word 4 steps.
    const size_t each = kStepsPerBar / bar.size();
    for (const std::string& word : bar) {
      steps.push_back(ParseStep(word));
      steps.resize(steps.size() + each - 1);
    }
  }
}

Score Parser::Parse(const std::string& text) {
  Score score;
  Section* section = nullptr;
  std::istringstream lines(text);
  std::string raw;
  while (std::getline(lines, raw)) {
    // Counted before any check, so errors report this line.
    ++line_;
    std::istringstream words(WithoutComment(raw));
    std::string head;
    if (!(words >> head)) {
      continue;
    }
    std::string value;
    if (head == "module" || head == "title") {
      // Module and title take the rest of the line with trailing blanks removed.
      std::getline(words >> std::ws, value);
      (head == "module" ? score.module : score.title) = value.substr(0, value.find_last_not_of(" \t\r") + 1);
    } else if (head == "tempo" && words >> value) {
      score.tempo = Number(value, 60, 200);
    } else if (head == "pattern-bars" && words >> value) {
      score.patternBars = Number(value, 1, 4);
    } else if (head == "voice" || head == "drum") {
      VoiceLine(score, words, head == "drum");
    } else if (head == "section" && words >> value) {
      // "section NAME like EARLIER" starts as a full copy of an earlier section; without the
      // "like" part the section starts empty.
      Section fresh;
      std::string like, other;
      if (words >> like >> other) {
        if (like != "like" || !score.sections.contains(other)) {
          Fail("\"section NAME like EARLIER\" expected");
        }
        fresh = score.sections[other];
      }
      fresh.name = value;
      if (!score.sections.emplace(value, fresh).second) {
        Fail("the section \"" + value + "\" is written twice");
      }
      // std::map nodes do not move on later inserts, so this pointer stays valid while more
      // sections are added.
      section = &score.sections[value];
      // Overrides are tracked per section, so the next section's first lines replace again.
      replaced_.clear();
    } else if (head == "form") {
      // Form names must refer to sections already read, and they may repeat.
      while (words >> value) {
        if (!score.sections.contains(value)) {
          Fail("the form names the unknown section \"" + value + "\"");
        }
        score.form.push_back(value);
      }
    } else if (section != nullptr) {
      SectionLine(score, *section, head, words);
    } else {
      Fail("\"" + head + "\" outside a section");
    }
  }
  // A module name and a form are required; title, tempo and pattern size keep Score's defaults
  // when absent.
  if (score.module.empty() || score.form.empty()) {
    Fail("a piece needs a module name and a form");
  }
  for (const auto& [name, s] : score.sections) {
    // With pattern-bars 2, a section of 3 bars fails, and so does a section with no bars.
    if (s.Bars() == 0 || s.Bars() % score.patternBars != 0) {
      throw std::runtime_error(source_ + ": section " + name + " must have a whole number of " +
                               std::to_string(score.patternBars) + "-bar patterns");
    }
    for (const auto& [voice, steps] : s.lines) {
      // Each written line must span exactly its section's bars: if Bars() is 4, it needs 4 ×
      // kStepsPerBar steps.
      if (steps.size() != static_cast<size_t>(s.Bars() * kStepsPerBar)) {
        throw std::runtime_error(source_ + ": in section " + name + " the voice " + voice + " has " +
                                 std::to_string(steps.size() / kStepsPerBar) + " bars for " +
                                 std::to_string(s.Bars()) + " bars of chords");
      }
    }
  }
  return score;
}

}  // namespace

// Searches by name and returns null when none matches; the pointer points into `voices`.
const Voice* Score::FindVoice(const std::string& name) const {
  for (const Voice& v : voices) {
    if (v.name == name) {
      return &v;
    }
  }
  return nullptr;
}

// `source` only labels error messages, and each call uses a new Parser, so no state carries over
// between texts.
Score ParseScore(const std::string& text, const std::string& source) {
  return Parser(source).Parse(text);
}

}  // namespace gwdata::sound
