// The game window's sound steps: start-up, the title music, the music timer of each frame,
// focus changes and shutdown, all handed to the sound layer.
#include "platform/audio_recording.h"
#include "shell/game_window.h"

namespace gw {

GameSound& GameWindow::SoundLayer() {
    if (!sound_) {
        platform::Audio* audio = services_.audio;
        if (audio == nullptr) {
            silentAudio_ = std::make_unique<platform::RecordingAudio>();
            audio = silentAudio_.get();
        }
        sound_ = std::make_unique<GameSound>(*audio, &missing_);
    }
    return *sound_;
}

// Opens the output and sets the global volumes from the options; without a device the game
// runs silently.
void GameWindow::InitSound() { SoundLayer().Init(options_.MusicVolume, options_.SoundVolume); }

void GameWindow::LoadSounds() {
    if (archive_) {
        SoundLayer().LoadAllSounds(*archive_);
    }
}

void GameWindow::StartTitleMusic() { SoundLayer().StartTitleMusic(); }

void GameWindow::AdvanceMusicTimer(uint32_t now) { SoundLayer().TickMusicTimer(now); }

void GameWindow::PauseSoundOutput() { SoundLayer().PauseOutput(); }

void GameWindow::ResumeSoundOutput() { SoundLayer().ResumeOutput(); }

void GameWindow::FreeSounds() { SoundLayer().Shutdown(); }

}  // namespace gw
