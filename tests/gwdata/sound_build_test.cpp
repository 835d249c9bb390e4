// The pieces of the sound build: the module writer as libopenmpt reads it, the score notation,
// the accompaniment, loudness and the Ogg encoder.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/gwdata/sound/accompaniment.h"
#include "tools/gwdata/sound/loudness.h"
#include "tools/gwdata/sound/module_probe.h"
#include "tools/gwdata/sound/music_score.h"
#include "tools/gwdata/sound/ogg_decoder.h"
#include "tools/gwdata/sound/ogg_encoder.h"
#include "tools/gwdata/sound/xm_writer.h"

namespace gwdata::sound {
namespace {

// Sample k is level * sin(2 pi hz k / kRate), for Frames(seconds) samples at the build's rate.
Mono Sine(double hz, double seconds, float level) {
  Mono out(Frames(seconds));
  for (size_t k = 0; k < out.size(); ++k) {
    out[k] = level * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(k) / kRate));
  }
  return out;
}

// One instrument (a decaying sine), one channel pair, `orders` patterns of 64 rows, a note at
// the start of each.
xm::Module TinyModule(int orders) {
  xm::Module m;
  m.name = "test";
  // Two channels make 64 rows of 2 cells, which is why each pattern below holds 128 cells.
  m.channels = 2;
  m.bpm = 125;
  xm::Instrument in;
  in.name = "sine";
  xm::Sample s;
  const Mono sine = Sine(440, 0.5, 0.8f);
  for (float v : sine) {
    // The float level 0.8 scaled by 32767 stays inside the 16-bit range.
    s.data.push_back(static_cast<int16_t>(v * 32767));
  }
  // Tunes the sample so that, recorded at kRate, it plays at its own pitch on MIDI key 69.
  xm::TuneSample(s, kRate, 69);
  in.samples.push_back(s);
  m.instruments.push_back(in);
  for (int k = 0; k < orders; ++k) {
    xm::Pattern p;
    p.rows = 64;
    p.cells.resize(128);
    // Only row 0, channel 0 holds a note, key 69 on instrument 1; every other cell stays empty.
    p.cells[0] = {xm::NoteOfMidiKey(69), 1, 0x50, 0, 0};
    m.patterns.push_back(p);
    // The order list plays the patterns once each, 0 to orders - 1.
    m.orders.push_back(static_cast<uint8_t>(k));
  }
  return m;
}

TEST(XmWriter, LibopenmptReadsTheModuleWithItsOrdersAndLength) {
  const ModuleProbe probe = ProbeModule(xm::Write(TinyModule(3)), true);
  ASSERT_TRUE(probe.loaded) << probe.error;
  EXPECT_EQ(probe.orders, 3);
  // 125 BPM at speed 6: a row lasts 0.12 s, a pattern of 64 rows 7.68 s.
  EXPECT_NEAR(probe.seconds, 3 * 7.68, 0.01);
  // Some sound must come out on one side of the loop point or the other.
  EXPECT_GT(probe.rmsBeforeLoop + probe.rmsAfterLoop, 0.0);
  // The note sounds at its written pitch: count the zero crossings of the first 0.2 s.
  int crossings = 0;
  // The stereo buffer is interleaved, so stepping by 2 reads only the left channel; a 440 Hz tone
  // crosses zero about 2 * 440 * 0.2 = 176 times, and halving and dividing by 0.2 s gives the
  // frequency back.
  for (size_t k = 2; k < 2 * Frames(0.2); k += 2) {
    crossings += (probe.stereo[k - 2] < 0) != (probe.stereo[k] < 0) ? 1 : 0;
  }
  EXPECT_NEAR(crossings / 2 / 0.2, 440, 10);
}

TEST(XmWriter, TuningPutsTheSampleOnItsKey) {
  xm::Sample s;
  xm::TuneSample(s, 44100, 60);
  // 12 log2(44100 / 8363) = 28.78 semitones above C-4.
  EXPECT_EQ(s.relativeNote, 28);
  // The 0.78-semitone remainder in XM's 1/128-semitone finetune steps is 0.78 * 128, about 100.
  EXPECT_EQ(s.finetune, 100);
  xm::TuneSample(s, 22050, 72);
  // 12 log2(22050 / 8363) = 16.78, and key 72 lies 12 semitones above 60, so 4.78 remains and the
  // whole part is 4.
  EXPECT_EQ(s.relativeNote, 4);
  // MIDI key 60 becomes XM note 49, so key 69 becomes 58; a key outside the format's range gives
  // 0.
  EXPECT_EQ(xm::NoteOfMidiKey(60), 49);
  EXPECT_EQ(xm::NoteOfMidiKey(200), 0);
}

TEST(XmWriter, RefusesWhatTheFormatCannotHold) {
  // Each module breaks one limit: an odd channel count, an order that names pattern 5 when only
  // one exists, 17 samples in one instrument, and a pattern one cell short of rows times channels.
  xm::Module odd = TinyModule(1);
  odd.channels = 3;
  EXPECT_THROW(xm::Write(odd), std::runtime_error);
  xm::Module missing = TinyModule(1);
  missing.orders.push_back(5);
  EXPECT_THROW(xm::Write(missing), std::runtime_error);
  xm::Module crowded = TinyModule(1);
  crowded.instruments[0].samples.resize(17, crowded.instruments[0].samples[0]);
  EXPECT_THROW(xm::Write(crowded), std::runtime_error);
  xm::Module shortPattern = TinyModule(1);
  shortPattern.patterns[0].cells.pop_back();
  EXPECT_THROW(xm::Write(shortPattern), std::runtime_error);
}

TEST(ModuleProbe, GarbageIsNotAModule) {
  // Five arbitrary bytes must fail to load, not crash the probe.
  const ModuleProbe probe = ProbeModule({1, 2, 3, 4, 5}, false);
  EXPECT_FALSE(probe.loaded);
}

// '#' after a space starts a comment, but inside a note such as f#4 it is a sharp; in a bar '-'
// holds the note, '.' stops it, an apostrophe plays softer and '!' louder.
constexpr const char* kScore = R"(module t.mo3   # a comment
tempo 90
pattern-bars 1
voice lead flute vol 40
voice bass fingered-bass octave 2
drum shaker shaker
section A
chords | F | C/E Dm7 |
lead   | f#4 - - . | c5 c5' bb4! cb5 |
bass   bass   # root and fifth
shaker x.o.x.o.
section B like A
lead   | c5 | c5 |
section C like A
bass   from lead -12
form A B C
)";

TEST(MusicScore, ReadsNotesChordsStylesAndCopies) {
  const Score score = ParseScore(kScore, "t.txt");
  EXPECT_EQ(score.module, "t.mo3");
  EXPECT_EQ(score.tempo, 90);
  ASSERT_EQ(score.voices.size(), 3u);
  EXPECT_TRUE(score.voices[2].drum);
  const Section& a = score.sections.at("A");
  // The chords line has two bars, so the section has two.
  ASSERT_EQ(a.Bars(), 2);
  EXPECT_EQ(a.chords[1][0].root, 0);
  EXPECT_EQ(a.chords[1][0].bass, 4) << "C/E has E in the bass";
  // Dm7's tones are counted from its root: minor third 3, fifth 7, minor seventh 10.
  EXPECT_EQ(a.chords[1][1].tones, (std::vector<int>{0, 3, 7, 10}));
  const std::vector<Step>& lead = a.lines.at("lead");
  // Each bar has 16 steps, and the four tokens of a bar share them evenly, so bar 1's third token
  // starts at step 12 and bar 2's tokens start at 16, 20, 24 and 28.
  ASSERT_EQ(lead.size(), 32u);
  EXPECT_EQ(lead[0].key, 66) << "a sharp is a note, not a comment";
  EXPECT_EQ(lead[12].kind, Step::Kind::Off);
  EXPECT_EQ(lead[20].velocity, 75);
  EXPECT_EQ(lead[24].velocity, 115);
  EXPECT_EQ(lead[28].key, 71) << "cb5 is B4";
  EXPECT_EQ(a.styles.at("bass"), "bass");
  // "like" copies; a written line replaces the copied one.
  EXPECT_EQ(score.sections.at("B").lines.at("lead")[16].key, 72);
  EXPECT_EQ(score.sections.at("B").drums.at("shaker"), "x.o.x.o.");
  // "from" takes another voice's line, transposed, in place of the style.
  const Section& c = score.sections.at("C");
  // The lead's f#4 (key 66) lowered by 12 gives 54.
  EXPECT_EQ(c.lines.at("bass")[0].key, 54);
  EXPECT_FALSE(c.styles.contains("bass"));
}

TEST(MusicScore, MistakesNameTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"module m\nvoice a flute\nsection A\nchords | C |\na | c4 c4 c4 |\nform A", "t.txt:5: a bar holds"},
      {"module m\nsection A\nchords | H |\nform A", "t.txt:3: "},
      {"module m\nsection A\nchords | Cx |\nform A", "unknown chord"},
      {"module m\nvoice a kazoo\n", "unknown instrument"},
      {"module m\nvoice a flute\nsection A\nchords | C | C |\na | c4 |\nform A", "has 1 bars for 2"},
      {"module m\nsection A\nchords | C |\nform B", "unknown section"},
      {"module m\nvoice a flute\nsection A\nchords | C |\na | c |\nform A", "has no octave"},
      {"module m\nvoice a flute\nvoice b flute\nsection A\nchords | C |\na from b\nform A", "no written line"},
      {"module m\ndrum d shaker\nsection A\nchords | C |\nd x.y.\nform A", "drum pattern"},
  };
  // Only a fragment of each message must appear, unlike the exact matches of the scene source
  // test.
  for (const auto& c : cases) {
    try {
      ParseScore(c.text, "t.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Accompaniment, StylesPlayTheChordTonesInTheVoicesRegister) {
  const Score score = ParseScore(kScore, "t.txt");
  const Section& a = score.sections.at("A");
  Voice bass = *score.FindVoice("bass");
  // PlayStyle returns one lane per channel, each a list of steps over the section's bars.
  const std::vector<Lane> lanes = PlayStyle("bass", bass, a);
  ASSERT_EQ(lanes.size(), 1u);
  // Octave 2 starts at key 36, since c4 is key 60 in the score.
  EXPECT_EQ(lanes[0][0].key, 36 + 5) << "F in octave 2";
  EXPECT_EQ(lanes[0][8].key, 36 + 5 + 7) << "then its fifth";
  EXPECT_EQ(lanes[0][16].key, 36 + 4) << "C/E: E in the bass";
  EXPECT_EQ(lanes[0][24].key, 36 + 2) << "the chord changes mid-bar: the new root";
  Voice guitar = bass;
  guitar.octave = 4;
  const std::vector<Lane> arp = PlayStyle("arp", guitar, a);
  ASSERT_EQ(arp.size(), 2u) << "arpeggio notes ring on alternate channels";
  EXPECT_EQ(arp[0][0].key, 65);
  // Arpeggio notes alternate between two lanes: step 0 plays the root F on lane 0, step 2 the
  // fifth on lane 1.
  EXPECT_EQ(arp[1][2].key, 65 + 7);
  const std::vector<Lane> pad = PlayStyle("pad", guitar, a);
  // The pad holds its chord tones on three lanes, one tone per lane.
  ASSERT_EQ(pad.size(), 3u);
  EXPECT_EQ(pad[1][0].key, 69) << "the third of F";
  // An unknown style name throws rather than leaving the voice silent.
  EXPECT_THROW(PlayStyle("polka", guitar, a), std::runtime_error);
}

TEST(Loudness, NormalisesToTheTargetAndKeepsPeaksUnderTheCeiling) {
  Mono tone = Sine(1000, 2.0, 0.05f);
  const Loudness steady = Normalize(tone, kSampleLufs);
  EXPECT_NEAR(steady.lufs, kSampleLufs, 0.2);
  // Measuring tone afterwards gives the target, so Normalize works on the buffer it is given.
  EXPECT_NEAR(Measure(tone).lufs, kSampleLufs, 0.2);
  // A quiet tone with one loud click: the peak decides, and the sound stays under target.
  Mono spiky = Sine(1000, 2.0, 0.01f);
  // One sample at 0.9 stands far above a tone of level 0.01.
  spiky[1000] = 0.9f;
  const Loudness limited = Normalize(spiky, kSampleLufs);
  EXPECT_LE(Measure(spiky).peakDb, kPeakCeilingDb + 0.1);
  EXPECT_LT(limited.lufs, kSampleLufs);
  // A 50 ms tap is measured as heard, not as silence.
  Mono tap = Sine(800, 0.05, 0.5f);
  // Short sounds must still measure above -40 LUFS.
  EXPECT_GT(Measure(tap).lufs, -40);
  Mono silence(Frames(1.0), 0.0f);
  // Silence cannot be scaled up to any loudness, so Normalize throws.
  EXPECT_THROW(Normalize(silence, kSampleLufs), std::runtime_error);
}

TEST(OggEncoder, SameSamplesGiveTheSameBytesAndDecodeBack) {
  const Mono tone = Sine(440, 0.7, 0.3f);
  const std::vector<uint8_t> first = EncodeOggVorbis(tone, 1234);
  // The same samples and serial number must give byte-identical files.
  EXPECT_EQ(first, EncodeOggVorbis(tone, 1234));
  ASSERT_GT(first.size(), 27u);
  EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "OggS");
  // Bytes 14 to 17 of an Ogg page header hold the stream's serial number, little-endian.
  EXPECT_EQ(first[14] | first[15] << 8 | first[16] << 16 | first[17] << 24, 1234) << "the serial number is ours";
  std::string error;
  const auto decoded = DecodeOgg(first, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->channels, 1);
  EXPECT_EQ(decoded->rate, kRate);
  ASSERT_EQ(decoded->samples.size(), tone.size());
  double error2 = 0;
  for (size_t k = 0; k < tone.size(); ++k) {
    error2 += std::pow(decoded->samples[k] - tone[k], 2);
  }
  // The RMS difference between the decoded and the original samples must stay under 0.01.
  EXPECT_LT(std::sqrt(error2 / static_cast<double>(tone.size())), 0.01);
  // Three bytes are not an Ogg stream, so decoding must fail.
  EXPECT_FALSE(DecodeOgg({1, 2, 3}, error));
}

}  // namespace
}  // namespace gwdata::sound
