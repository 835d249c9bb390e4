#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_backend.h"

namespace platform {

// The audio back end of tests and the headless game: records every call with its arguments
// and plays nothing, but mixes on request what it was asked to play, so tests can listen.
// Files it cannot decode still get handles (silent ones), so sound logic can be tested with
// stand-in bytes.
class RecordingAudio final : public AudioBackend {
public:
    RecordingAudio() = default;

    // Makes the next Init fail as a machine without a sound device does.
    void SimulateMissingDevice() { missingDevice_ = true; }

    // A long headless run keeps only the most recent calls.
    static constexpr size_t kMaxCalls = 100000;

    // Every call so far (up to kMaxCalls), in order, as "Name arg1 arg2 ...".
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The calls whose names start with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

    bool IsRunning() const { return running_; }
    // Mixes `frames` stereo frames of what is playing. Silence, and time stands still, while
    // the output is not initialised or not running.
    std::vector<float> Render(size_t frames);
    // The mixer itself (null before a successful Init), for inspecting playbacks.
    const AudioMixer* Mixer() const { return mixer_.get(); }

protected:
    bool OpenOutput(int frequency, std::string& error) override;
    void SetOutputRunning(bool running) override { running_ = running; }
    void Submit(AudioCommand command) override;
    void Trace(const std::string& call) override;
    bool KeepsUndecodable() const override { return true; }

private:
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<std::string> calls_;
    bool running_ = false;
    bool missingDevice_ = false;
};

}  // namespace platform
