/*
 * Gives a GameHost whose every override here does nothing and whose queries answer with empty
 * strings, false, zero or no size, so callers see no top window and a picture store that holds
 * nothing.
 */
#pragma once

#include "game/game_host.h"

namespace gw {

// A host that does nothing and knows no pictures: the base for hosts that care about only a few
// of the calls (the autoplay player's trial moves, benchmarks, fuzzing).
class NullGameHost : public GameHost {
public:
    void ShowModal(const std::string&) override {}
    void HideModal(const std::string&) override {}
    void SetProperty(const std::string&, const std::string&, const std::string&) override {}
    void ShowWarning(const std::string&, int, int) override {}
    void CloseAllWindows() override {}
    void CloseTopWindow() override {}
    // The empty result matches no named window a caller compares it with.
    std::string TopWindow() override { return {}; }
    std::string GetProperty(const std::string&, const std::string&) override { return {}; }
    void ResetInterfaceInput() override {}
    void PlaySound(const std::string&) override {}
    void ScheduleSound(const std::string&, int64_t) override {}
    void AddTimedSound(const std::string&, int64_t, int, int, int) override {}
    void ClearTimedSounds() override {}
    void PlayMusic(const std::string&, int, int, int) override {}
    void StopAllSound() override {}
    // No effect is started, and the returned list is always empty.
    std::vector<std::string> StartEffect(const EffectRequest&) override { return {}; }
    void RemoveEffects(const std::string&) override {}
    void ClearLevelEffects() override {}
    void SetEffectMaxLifetime(const std::string&, int) override {}
    // Always false, so a loader that checks before loading, such as LoadPiecePictures, asks for
    // every picture on every call, and LoadPicture then drops each request.
    bool HasPicture(const std::string&) override { return false; }
    void LoadPicture(const std::string&, bool) override {}
    void FreePicture(const std::string&) override {}
    bool IsResidentPicture(const std::string&) override { return false; }
    // No size is ever known; callers here fall back through value_or to a default PicSize, so
    // their centring offsets come from that default.
    std::optional<PicSize> PictureSizeOf(const std::string&) override { return std::nullopt; }
    // Every point reads as alpha 0.
    int PictureAlphaAt(const std::string&, int, int) override { return 0; }
    void WriteLog(const std::string&) override {}
};

}  // namespace gw
