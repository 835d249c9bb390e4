#include "tools/gwdata/sound/soundfont_renderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace gwdata::sound {
namespace {

constexpr int kDrumChannel = 9;
// FluidSynth computes audio in blocks of this many frames and starts events at block edges;
// every rendering is a whole number of blocks, so each starts at a block edge and sounds the
// same whatever was rendered before it.
constexpr size_t kSynthBlock = 64;
constexpr int kChannels = 16;

struct Event {
  size_t frame;
  bool on;
  int channel;
  int key;
  int velocity;
};

}  // namespace

struct SoundfontRenderer::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
};

SoundfontRenderer::SoundfontRenderer(const std::string& soundfontPath) : impl_(std::make_unique<Impl>()) {
  // FluidSynth would otherwise print every soundfont oddity it meets on the build's console.
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
  impl_->settings = new_fluid_settings();
  fluid_settings_setnum(impl_->settings, "synth.sample-rate", kRate);
  fluid_settings_setint(impl_->settings, "synth.reverb.active", 0);
  fluid_settings_setint(impl_->settings, "synth.chorus.active", 0);
  fluid_settings_setint(impl_->settings, "synth.midi-channels", kChannels);
  // Only the presets used are decoded, which keeps the start fast with a compressed soundfont.
  fluid_settings_setint(impl_->settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setnum(impl_->settings, "synth.gain", 0.5);
  impl_->synth = new_fluid_synth(impl_->settings);
  if (impl_->synth == nullptr || fluid_synth_sfload(impl_->synth, soundfontPath.c_str(), 1) == FLUID_FAILED) {
    if (impl_->synth != nullptr) {
      delete_fluid_synth(impl_->synth);
    }
    delete_fluid_settings(impl_->settings);
    throw std::runtime_error("cannot load the soundfont " + soundfontPath +
                             " (scripts/setup.sh installs it)");
  }
}

SoundfontRenderer::~SoundfontRenderer() {
  delete_fluid_synth(impl_->synth);
  delete_fluid_settings(impl_->settings);
}

Mono SoundfontRenderer::Render(const std::vector<Note>& notes, double seconds) {
  fluid_synth_system_reset(impl_->synth);
  // Each program gets a melodic channel of its own; drums use the percussion channel.
  std::map<int, int> channelOf;
  std::vector<Event> events;
  for (const Note& note : notes) {
    int channel = kDrumChannel;
    if (note.program != gm::kDrums) {
      auto it = channelOf.find(note.program);
      if (it == channelOf.end()) {
        int free = static_cast<int>(channelOf.size());
        free += free >= kDrumChannel ? 1 : 0;
        if (free >= kChannels) {
          throw std::runtime_error("too many instruments in one rendering");
        }
        fluid_synth_program_change(impl_->synth, free, note.program);
        it = channelOf.emplace(note.program, free).first;
      }
      channel = it->second;
    }
    events.push_back({Frames(note.start), true, channel, note.key, std::clamp(note.velocity, 1, 127)});
    events.push_back({Frames(note.start + note.length), false, channel, note.key, 0});
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
  const size_t wanted = Frames(seconds);
  const size_t total = (wanted + kSynthBlock - 1) / kSynthBlock * kSynthBlock;
  Mono left(total), right(total);
  size_t done = 0;
  size_t next = 0;
  while (done < total) {
    while (next < events.size() && events[next].frame <= done) {
      const Event& e = events[next++];
      if (e.on) {
        fluid_synth_noteon(impl_->synth, e.channel, e.key, e.velocity);
      } else {
        fluid_synth_noteoff(impl_->synth, e.channel, e.key);
      }
    }
    const size_t until = next < events.size() ? std::min(total, events[next].frame) : total;
    const size_t block = std::max<size_t>(1, std::min<size_t>(until - done, 4096));
    const size_t count = std::min(block, total - done);
    fluid_synth_write_float(impl_->synth, static_cast<int>(count), left.data() + done, 0, 1, right.data() + done, 0, 1);
    done += count;
  }
  Mono mono(wanted);
  for (size_t k = 0; k < wanted; ++k) {
    mono[k] = 0.5f * (left[k] + right[k]);
  }
  return mono;
}

}  // namespace gwdata::sound
