/*
 * Turns a Score into XM module bytes. PlanChannels gives each voice a run of consecutive channels
 * and gathers the keys that voice plays. RenderInstrument turns those keys into half-rate samples
 * rendered from the soundfont. WritePatterns lays each section of the form into rows of cells and
 * cuts them into patterns, storing repeated patterns once. ArrangeModule writes the patterns,
 * renders the module with libopenmpt to measure it, scales the note volumes and writes them again.
 */
#include "tools/gwdata/sound/music_arranger.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "tools/gwdata/sound/accompaniment.h"
#include "tools/gwdata/sound/loudness.h"
#include "tools/gwdata/sound/module_probe.h"
#include "tools/gwdata/sound/xm_writer.h"

namespace gwdata::sound {
namespace {

constexpr int kRowsPerStep = 1;  // a sixteenth note is one row: speed 6 gives the tempo in BPM
constexpr int kRootSpacing = 6;  // one rendered sample every half octave
constexpr double kSampleFade = 0.06;
// Instrument samples are stored at half the render rate: the module stays small, and the soft
// voices of the music have little above 10 kHz.
constexpr int kSampleRate = kRate / 2;

// Halves the sample rate. Two low-pass stages at 9500 Hz, a fourth-order filter in series, remove
// what the half rate cannot hold, then only even-indexed samples are kept, so 1001 samples give
// 501.
Mono HalfRate(const Mono& samples) {
  Biquad first(Biquad::Kind::LowPass, 9500, 0.54), second(Biquad::Kind::LowPass, 9500, 1.31);
  Mono half;
  half.reserve(samples.size() / 2 + 1);
  for (size_t k = 0; k < samples.size(); ++k) {
    const float filtered = second.Process(first.Process(samples[k]));
    if (k % 2 == 0) {
      half.push_back(filtered);
    }
  }
  return half;
}

// These programs get the longer 3000 fadeout in RenderInstrument instead of 1200.
bool Sustains(int program) {
  return program == gm::kAccordion || program == gm::kFlute || program == gm::kRecorder ||
         program == gm::kWhistle || program == gm::kOcarina || program == gm::kStrings ||
         program == gm::kHorn || program == gm::kTrumpet || program == gm::kBrass;
}

// Every voice's lanes through every section of the form, and the channel each lane takes.
struct Layout {
  std::map<std::string, int> firstChannel;  // voice -> its first channel
  std::map<std::string, std::set<int>> keys;  // voice -> MIDI keys it plays
  int channels = 0;
};

// A voice gets as many channels as its widest single section of the form needs, not the sum over
// sections. Voices take their runs in declaration order.
Layout PlanChannels(const Score& score) {
  Layout layout;
  for (const Voice& voice : score.voices) {
    size_t lanes = 0;
    // The set visits each section once, however often the form repeats it.
    for (const std::string& name : std::set<std::string>(score.form.begin(), score.form.end())) {
      for (const Lane& lane : VoiceLanes(voice, score.sections.at(name))) {
        for (const Step& step : lane) {
          if (step.kind == Step::Kind::Note) {
            // A drum voice records key 60 for every hit, matching the one root its instrument is
            // rendered at.
            layout.keys[voice.name].insert(voice.drum ? 60 : step.key);
          }
        }
      }
      lanes = std::max(lanes, VoiceLanes(voice, score.sections.at(name)).size());
    }
    layout.firstChannel[voice.name] = layout.channels;
    layout.channels += static_cast<int>(lanes);
  }
  // Rounds the total up to an even number, so 5 lanes give 6 channels.
  layout.channels += layout.channels % 2;
  if (layout.channels < 2 || layout.channels > xm::kMaxChannels) {
    throw std::runtime_error(score.module + " needs " + std::to_string(layout.channels) + " channels");
  }
  return layout;
}

// Rounds to the nearest multiple of 6. Key 62 gives 60, and key 63, halfway between 60 and 66,
// rounds up to 66.
int RootOf(int key) { return kRootSpacing * ((key + kRootSpacing / 2) / kRootSpacing); }

std::vector<int16_t> ToPcm16(const Mono& samples, float gain) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t k = 0; k < samples.size(); ++k) {
    // Clamps after the gain, then scales to 16 bits, so 1.0 becomes 32767 and -1.0 becomes -32767.
    pcm[k] = static_cast<int16_t>(std::lround(std::clamp(samples[k] * gain, -1.0f, 1.0f) * 32767));
  }
  return pcm;
}

// Renders one sample per root and gives them all a single gain, so that the loudest peaks at 0.95.
// It then maps every XM note to its nearest root.
xm::Instrument RenderInstrument(const Voice& voice, const std::set<int>& keys, SoundfontRenderer& renderer) {
  xm::Instrument instrument;
  instrument.name = voice.name;
  instrument.fadeout = Sustains(voice.program) ? 3000 : 1200;
  std::set<int> roots;
  for (int key : keys) {
    // A drum voice always yields the single root 60.
    roots.insert(voice.drum ? 60 : RootOf(key));
  }
  std::vector<Mono> renders;
  float peak = 0;
  for (int root : roots) {
    // A drum voice plays its program, which is a percussion key, on the drum kit. Other voices
    // play the root on their own program. The note is held for 80% of the render, leaving the last
    // fifth for the release.
    const Note note{0, voice.length * 0.8, voice.drum ? voice.program : root, 100,
                    voice.drum ? gm::kDrums : voice.program};
    Mono samples = renderer.Render({note}, voice.length);
    samples = HalfRate(samples);
    FadeEnds(samples, 0, kSampleFade);
    // The peak is taken after resampling and fading, across all roots, for the shared gain below.
    peak = std::max(peak, Peak(samples));
    renders.push_back(std::move(samples));
  }
  // No root produced any signal, so there is nothing to scale.
  if (peak <= 0) {
    throw std::runtime_error("the soundfont gives no sound for voice " + voice.name);
  }
  size_t index = 0;
  // `roots` is iterated in the same sorted order as above, so `index` pairs each render with its
  // root.
  for (int root : roots) {
    xm::Sample sample;
    sample.name = voice.name + " " + std::to_string(root);
    // One gain for the whole instrument keeps its low and high notes in their natural balance.
    sample.data = ToPcm16(renders[index++], 0.95f / peak);
    sample.volume = 64;
    sample.panning = static_cast<uint8_t>(voice.pan);
    // Tuned against kSampleRate, the rate of the halved data, not kRate.
    xm::TuneSample(sample, kSampleRate, root);
    instrument.samples.push_back(std::move(sample));
  }
  // XM notes 1 to 96 are taken as MIDI keys 12 to 107, and each picks the nearest root. A tie
  // keeps the lower root, because only a strictly smaller distance replaces it: with roots 60 and
  // 66, key 63 maps to 60.
  for (int note = 1; note <= 96; ++note) {
    const int key = note + 11;
    size_t best = 0;
    int bestDistance = 1000;
    size_t k = 0;
    for (int root : roots) {
      if (std::abs(root - key) < bestDistance) {
        bestDistance = std::abs(root - key), best = k;
      }
      ++k;
    }
    instrument.keymap[note - 1] = static_cast<uint8_t>(best);
  }
  return instrument;
}

// A step that is neither Off nor Note leaves the cell empty. Off writes a key-off. Note sets the
// note, the 1-based instrument and the volume column.
xm::Cell CellOf(const Step& step, int instrument, int volume, double mix) {
  xm::Cell cell;
  if (step.kind == Step::Kind::Off) {
    cell.note = xm::kNoteOff;
  } else if (step.kind == Step::Kind::Note) {
    cell.note = xm::NoteOfMidiKey(step.key);
    cell.instrument = static_cast<uint8_t>(instrument);
    // The volume column stores 0x10 plus a level clamped to 1..64, so a note is never silent.
    // Voice volume 48, velocity 115 and mix 1.0 give 55.2, which rounds to 55 and is stored as
    // 0x47.
    const long level = std::lround(volume * step.velocity / 100.0 * mix);
    cell.volume = static_cast<uint8_t>(0x10 + std::clamp(level, 1L, 64L));
  }
  return cell;
}

// The patterns and orders of the form, with each note's volume scaled by `mix`.
void WritePatterns(const Score& score, const Layout& layout, double mix, xm::Module& module) {
  // Clearing first lets ArrangeModule call this again with a new mix.
  module.patterns.clear();
  module.orders.clear();
  // Keys are the serialized cells of a pattern, and values are its index in module.patterns.
  std::map<std::vector<uint8_t>, uint8_t> known;  // identical patterns are stored once
  const int rows = score.patternBars * kStepsPerBar * kRowsPerStep;
  for (const std::string& name : score.form) {
    const Section& section = score.sections.at(name);
    // Cells are row-major across all channels: step s of channel c sits at s × channels + c.
    // Channels of voices with no lane in this section stay empty.
    std::vector<xm::Cell> cells(static_cast<size_t>(section.Bars() * kStepsPerBar * kRowsPerStep * layout.channels));
    for (size_t v = 0; v < score.voices.size(); ++v) {
      const Voice& voice = score.voices[v];
      const std::vector<Lane> lanes = VoiceLanes(voice, section);
      for (size_t l = 0; l < lanes.size(); ++l) {
        const size_t channel = static_cast<size_t>(layout.firstChannel.at(voice.name)) + l;
        for (size_t s = 0; s < lanes[l].size(); ++s) {
          cells[s * kRowsPerStep * static_cast<size_t>(layout.channels) + channel] =
              CellOf(lanes[l][s], static_cast<int>(v) + 1, voice.volume, mix);
        }
      }
    }
    const size_t perPattern = static_cast<size_t>(rows * layout.channels);
    // Parse requires each section's bar count to be a multiple of patternBars, so the cells split
    // into whole patterns.
    for (size_t at = 0; at < cells.size(); at += perPattern) {
      xm::Pattern pattern{rows, {cells.begin() + static_cast<std::ptrdiff_t>(at),
                                 cells.begin() + static_cast<std::ptrdiff_t>(at + perPattern)}};
      std::vector<uint8_t> key;
      for (const xm::Cell& c : pattern.cells) {
        key.insert(key.end(), {c.note, c.instrument, c.volume, c.effect, c.parameter});
      }
      // A repeated pattern reuses the first copy's index in the order list instead of being stored
      // again.
      auto [it, added] = known.emplace(key, static_cast<uint8_t>(module.patterns.size()));
      if (added) {
        module.patterns.push_back(std::move(pattern));
      }
      module.orders.push_back(it->second);
    }
  }
}

}  // namespace

// Instruments are added in voice order, so voice v is instrument v + 1 in CellOf. A voice with no
// notes in any section of the form is an error.
std::vector<uint8_t> ArrangeModule(const Score& score, SoundfontRenderer& renderer) {
  const Layout layout = PlanChannels(score);
  xm::Module module;
  module.name = score.title;
  module.channels = layout.channels;
  module.bpm = score.tempo;
  module.speed = 6;
  for (const Voice& voice : score.voices) {
    const auto keys = layout.keys.find(voice.name);
    if (keys == layout.keys.end()) {
      throw std::runtime_error(score.module + ": the voice " + voice.name + " never plays");
    }
    module.instruments.push_back(RenderInstrument(voice, keys->second, renderer));
  }
  // Two passes: write, listen to the result with libopenmpt, then scale the note volumes so
  // the piece lands on the music's loudness target.
  double mix = 1.0;
  // Pass 0 writes with mix 1, renders one full pass and measures it. Pass 1 rewrites with the
  // scaled mix and stops without measuring again.
  for (int pass = 0; pass < 2; ++pass) {
    WritePatterns(score, layout, mix, module);
    if (pass == 1) {
      break;
    }
    const ModuleProbe probe = ProbeModule(xm::Write(module), true);
    const Loudness loudness = MeasureInterleaved(probe.stereo, 2);
    // Uses the same rule as Normalize. At -27 LUFS with a -8 dB peak, the target allows +4 dB and
    // the ceiling +6.5 dB, so mix grows by 10^(4/20) ≈ 1.58. CellOf still caps each note at 64, so
    // loud voices may end below the target.
    mix *= std::pow(10.0, std::min(kMusicLufs - loudness.lufs, kPeakCeilingDb - loudness.peakDb) / 20);
  }
  return xm::Write(module);
}

}  // namespace gwdata::sound
