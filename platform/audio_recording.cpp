/*
 * Keeps a trimmed log of call strings and owns a mixer that is created only when OpenOutput
 * succeeds. Render pulls mixed frames from that mixer on demand.
 */
#include "platform/audio_recording.h"

namespace platform {

std::vector<std::string> RecordingAudio::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> result;
    for (const auto& call : calls_) {
        if (call.starts_with(prefix)) {
            result.push_back(call);
        }
    }
    return result;
}

std::vector<float> RecordingAudio::Render(size_t frames) {
    std::vector<float> out(frames * 2, 0.0f);
    // The buffer starts zeroed, so it stays silent without a mixer or while stopped, and the mixer
    // is not advanced.
    if (mixer_ && running_) {
        mixer_->Render(out.data(), frames);
    }
    return out;
}

bool RecordingAudio::OpenOutput(int frequency, std::string& error) {
    if (missingDevice_) {
        error = "no sound device";
        return false;
    }
    mixer_ = std::make_unique<AudioMixer>(frequency);
    return true;
}

void RecordingAudio::Trace(const std::string& call) {
    // When the log reaches the cap, the oldest half is dropped in one go, so trimming is rare. At
    // 100000 entries, 50000 are erased, leaving 50001 after the push.
    if (calls_.size() >= kMaxCalls) {
        calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    }
    calls_.push_back(call);
}

void RecordingAudio::Submit(AudioCommand command) { mixer_->Apply(command); }

}  // namespace platform
