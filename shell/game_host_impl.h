#pragma once

#include <set>
#include <string>

#include "game/game_host.h"

namespace gw {

class GameWindow;

// The game window's services for the gameplay: windows and properties through the interface
// engine by name, sounds through the sound layer, pictures through the surface engine, screen
// effects through the window's effect lists. What it cannot find is noted as a missing asset.
class GameHostImpl : public GameHost {
public:
    explicit GameHostImpl(GameWindow& engine) : engine_(engine) {}

    // Remembers the pictures loaded so far as the game's own; a level never frees those.
    void MarkResidentPictures();

    void ShowModal(const std::string& window) override;
    void HideModal(const std::string& window) override;
    void SetProperty(const std::string& object, const std::string& property, const std::string& value) override;
    void ShowWarning(const std::string& hint, int x, int y) override;
    void CloseAllWindows() override;
    void CloseTopWindow() override;
    std::string TopWindow() override;
    std::string GetProperty(const std::string& object, const std::string& property) override;
    void ResetInterfaceInput() override;
    // Moves the hint so that the anchor of `placement`'s bubble points at (x, y) and shows it.
    void ShowGameHint(const std::string& hint, int x, int placement, int y);

    void PlaySound(const std::string& sample) override;
    void ScheduleSound(const std::string& sample, int64_t at) override;
    void AddTimedSound(const std::string& sample, int64_t start, int period, int workPeriod,
                       int pausePeriod) override;
    void ClearTimedSounds() override;
    void PlayMusic(const std::string& file, int fadeInMs, int fadeOutMs, int position) override;
    void StopAllSound() override;

    // Screen effects (game_host_effects.cpp). An effect that cannot start is logged and noted
    // as a missing asset; the game goes on without it.
    std::vector<std::string> StartEffect(const EffectRequest& request) override;
    void RemoveEffects(const std::string& name) override;
    void ClearLevelEffects() override;
    void SetEffectMaxLifetime(const std::string& prototypeFile, int ms) override;

    bool HasPicture(const std::string& name) override;
    void LoadPicture(const std::string& name, bool withAlpha) override;
    void FreePicture(const std::string& name) override;
    bool IsResidentPicture(const std::string& name) override { return resident_.count(name) != 0; }
    std::optional<PicSize> PictureSizeOf(const std::string& name) override;
    int PictureAlphaAt(const std::string& name, int x, int y) override;

    void WriteLog(const std::string& line) override;

private:
    GameWindow& engine_;
    std::set<std::string> resident_;
};

}  // namespace gw
