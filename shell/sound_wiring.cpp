// The game window's sound steps: start-up, the title music, the music timer of each frame,
// focus changes and shutdown, all handed to the sound layer.
#include "platform/audio_recording.h"
#include "shell/kel_game_engine.h"

namespace gw {

GameSound& TKelGameEngine::SoundLayer() {
    if (!sound_) {
        platform::Audio* audio = services_.audio;
        if (audio == nullptr) {
            silentAudio_ = std::make_unique<platform::RecordingAudio>();
            audio = silentAudio_.get();
        }
        sound_ = std::make_unique<GameSound>(*audio);
    }
    return *sound_;
}

// Opens the output and sets the global volumes from the options; without a device the game
// runs silently.
void TKelGameEngine::InitSound() { SoundOk = SoundLayer().Init(Options.MusicVolume, Options.SoundVolume); }

void TKelGameEngine::LoadSounds() {
    if (FileFolder) {
        SoundLayer().LoadAllSounds(*FileFolder);
    }
}

void TKelGameEngine::StartTitleMusic() { SoundLayer().StartTitleMusic(); }

void TKelGameEngine::AdvanceMusicTimer(uint32_t now) { SoundLayer().TickMusicTimer(now); }

void TKelGameEngine::PauseSoundOutput() { SoundLayer().PauseOutput(); }

void TKelGameEngine::ResumeSoundOutput() { SoundLayer().ResumeOutput(); }

void TKelGameEngine::FreeSounds() { SoundLayer().Shutdown(); }

}  // namespace gw
