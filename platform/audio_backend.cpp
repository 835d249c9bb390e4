/*
 * Implements the checking half of the Audio interface. Each public call is first traced. It is
 * then refused, with its message kept in error_, when the output is not open or the handle is
 * unknown or of the other kind. Otherwise it becomes an AudioCommand handed to the derived class
 * through Submit. Handles are numbered upward from 1 by Register and recorded with their kind, so
 * a sample handle passed to a music call fails. Files are decoded here, on the caller's thread,
 * before the command is built. Init must succeed before any other call is accepted.
 */
#include "platform/audio_backend.h"

#include <algorithm>

namespace platform {
namespace {

// Formats a call for Trace as its name followed by each argument, space-separated;
// Call("SetGlobalVolumes", {80, 50}) gives "SetGlobalVolumes 80 50".
std::string Call(const std::string& name, std::initializer_list<long long> args) {
    std::string text = name;
    for (long long arg : args) {
        text += ' ' + std::to_string(arg);
    }
    return text;
}

}  // namespace

// Keeps the message for LastError and returns false, so failing paths can end with return
// Fail(...); success never clears it, so LastError shows the most recent failure.
bool AudioBackend::Fail(const std::string& error) {
    error_ = error;
    return false;
}

bool AudioBackend::Init(int frequency) {
    Trace(Call("Init", {frequency}));
    // A repeated Init after success returns true without checking the new frequency or reopening;
    // after a failed Init open_ stays false, so every later call fails with "not initialised".
    if (open_) {
        return true;
    }
    // Rates outside kMinFrequency..kMaxFrequency (8000..192000 Hz) are refused before the output
    // is touched.
    if (frequency < kMinFrequency || frequency > kMaxFrequency) {
        return Fail("unsupported output frequency " + std::to_string(frequency));
    }
    std::string error;
    if (!OpenOutput(frequency, error)) {
        return Fail(error);
    }
    // Both are set only once OpenOutput succeeded; frequency_ is the rate LoadSample decodes
    // samples to.
    open_ = true;
    frequency_ = frequency;
    return true;
}

bool AudioBackend::Start() {
    Trace("Start");
    if (!open_) {
        return Fail("sound output is not initialised");
    }
    SetOutputRunning(true);
    return true;
}

bool AudioBackend::Pause() {
    Trace("Pause");
    if (!open_) {
        return Fail("sound output is not initialised");
    }
    SetOutputRunning(false);
    return true;
}

bool AudioBackend::Stop() {
    Trace("Stop");
    if (!open_) {
        return Fail("sound output is not initialised");
    }
    // StopAll is queued before the output halts, so the mixer stops every module and clears every
    // playback; a later Start resumes output with nothing sounding.
    Send(AudioCommand::Kind::StopAll, 0);
    SetOutputRunning(false);
    return true;
}

bool AudioBackend::SetGlobalVolumes(int music, int samples) {
    Trace(Call("SetGlobalVolumes", {music, samples}));
    if (!open_) {
        return Fail("sound output is not initialised");
    }
    AudioCommand command;
    command.kind = AudioCommand::Kind::GlobalVolumes;
    // Out-of-range volumes are clamped rather than refused, so this call cannot fail once the
    // output is open.
    command.value = std::clamp(music, 0, 100);
    command.value2 = std::clamp(samples, 0, 100);
    Submit(std::move(command));
    return true;
}

// Each handle is the next counter value, starting at 1 and only counting up, so 0 stays the
// failure value and a freed handle is not handed out again.
AudioHandle AudioBackend::Register(HandleKind kind) {
    const AudioHandle handle = nextHandle_++;
    handles_[handle] = kind;
    return handle;
}

AudioHandle AudioBackend::LoadSample(std::span<const uint8_t> file, int maxPlaybacks) {
    Trace(Call("LoadSample", {static_cast<long long>(file.size()), maxPlaybacks}));
    if (!open_) {
        Fail("sound output is not initialised");
        return 0;
    }
    auto sample = std::make_unique<AudioSample>();
    std::string error;
    // When decoding fails and KeepsUndecodable() is true, the failed sample is still registered,
    // so the game gets a handle that plays silence; otherwise no handle is used up.
    if (!AudioSample::DecodeVorbis(file, frequency_, *sample, error) && !KeepsUndecodable()) {
        Fail(error);
        return 0;
    }
    AudioCommand command;
    command.kind = AudioCommand::Kind::AddSample;
    command.handle = Register(HandleKind::Sample);
    // maxPlaybacks below 1 becomes 1, so every sample has at least one place to play in.
    command.value = std::max(1, maxPlaybacks);
    command.sample = std::move(sample);
    // The handle is read before the command is moved into Submit.
    const AudioHandle handle = command.handle;
    Submit(std::move(command));
    return handle;
}

AudioHandle AudioBackend::LoadMusic(std::span<const uint8_t> file) {
    Trace(Call("LoadMusic", {static_cast<long long>(file.size())}));
    if (!open_) {
        Fail("sound output is not initialised");
        return 0;
    }
    std::string error;
    auto module = AudioModule::Load(file, error);
    // With KeepsUndecodable() a null module is sent on; the mixer plays it as silence.
    if (!module && !KeepsUndecodable()) {
        Fail(error);
        return 0;
    }
    AudioCommand command;
    command.kind = AudioCommand::Kind::AddMusic;
    command.handle = Register(HandleKind::Music);
    command.module = std::move(module);
    const AudioHandle handle = command.handle;
    Submit(std::move(command));
    return handle;
}

// Shared gate of the handle calls: the output must be open and the handle registered with the
// expected kind; 0 is never registered, so a handle from a failed load fails here.
bool AudioBackend::Check(AudioHandle handle, HandleKind kind) {
    if (!open_) {
        return Fail("sound output is not initialised");
    }
    auto it = handles_.find(handle);
    if (it == handles_.end() || it->second != kind) {
        return Fail("unknown " + std::string(kind == HandleKind::Sample ? "sample" : "music") +
                    " handle " + std::to_string(handle));
    }
    return true;
}

// Returns true so it can close an && chain after Check.
bool AudioBackend::Send(AudioCommand::Kind kind, AudioHandle handle, int value, uint32_t ms) {
    AudioCommand command;
    command.kind = kind;
    command.handle = handle;
    command.value = value;
    command.ms = ms;
    Submit(std::move(command));
    return true;
}

bool AudioBackend::FreeSample(AudioHandle sample) {
    Trace(Call("FreeSample", {sample}));
    if (!Check(sample, HandleKind::Sample)) {
        return false;
    }
    // The handle is forgotten on this side at once, so later calls with it fail even before the
    // mixer has applied the removal.
    handles_.erase(sample);
    return Send(AudioCommand::Kind::RemoveSample, sample);
}

bool AudioBackend::FreeMusic(AudioHandle music) {
    Trace(Call("FreeMusic", {music}));
    if (!Check(music, HandleKind::Music)) {
        return false;
    }
    handles_.erase(music);
    return Send(AudioCommand::Kind::RemoveMusic, music);
}

bool AudioBackend::PlaySample(AudioHandle sample, int volume) {
    Trace(Call("PlaySample", {sample, volume}));
    return Check(sample, HandleKind::Sample) &&
           Send(AudioCommand::Kind::PlaySample, sample, std::clamp(volume, 0, 100));
}

bool AudioBackend::StopSample(AudioHandle sample) {
    Trace(Call("StopSample", {sample}));
    return Check(sample, HandleKind::Sample) && Send(AudioCommand::Kind::StopSample, sample);
}

bool AudioBackend::PlayMusic(AudioHandle music, int startOrder) {
    Trace(Call("PlayMusic", {music, startOrder}));
    // startOrder is passed through unclamped; only volumes are clamped.
    return Check(music, HandleKind::Music) &&
           Send(AudioCommand::Kind::PlayMusic, music, startOrder);
}

bool AudioBackend::StopMusic(AudioHandle music) {
    Trace(Call("StopMusic", {music}));
    return Check(music, HandleKind::Music) && Send(AudioCommand::Kind::StopMusic, music);
}

bool AudioBackend::SetMusicVolume(AudioHandle music, int volume) {
    Trace(Call("SetMusicVolume", {music, volume}));
    return Check(music, HandleKind::Music) &&
           Send(AudioCommand::Kind::SetVolume, music, std::clamp(volume, 0, 100));
}

bool AudioBackend::SlideMusicVolume(AudioHandle music, int volume, uint32_t ms) {
    Trace(Call("SlideMusicVolume", {music, volume, ms}));
    // ms is passed as milliseconds; the mixer turns it into frames at its own rate.
    return Check(music, HandleKind::Music) &&
           Send(AudioCommand::Kind::SlideVolume, music, std::clamp(volume, 0, 100), ms);
}

}  // namespace platform
