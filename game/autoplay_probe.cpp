#include "game/autoplay_probe.h"

namespace gw {

// Picture sizes and masks come from the real store; sounds, warnings and windows go nowhere.
class PlacementProbe::QuietHost : public GameHost {
public:
    explicit QuietHost(GameHost& real) : real_(real) {}
    void ShowModal(const std::string&) override {}
    void HideModal(const std::string&) override {}
    void SetProperty(const std::string&, const std::string&, const std::string&) override {}
    void ShowWarning(const std::string&, int, int) override {}
    void PlaySound(const std::string&) override {}
    void ScheduleSound(const std::string&, int64_t) override {}
    void AddTimedSound(const std::string&, int64_t, int, int, int) override {}
    void ClearTimedSounds() override {}
    void PlayMusic(const std::string&, int, int, int) override {}
    void StopAllSound() override {}
    std::vector<std::string> StartEffect(const EffectRequest&) override { return {}; }
    void RemoveEffects(const std::string&) override {}
    void ClearLevelEffects() override {}
    void SetEffectMaxLifetime(const std::string&, int) override {}
    bool HasPicture(const std::string& name) override { return real_.HasPicture(name); }
    void LoadPicture(const std::string&, bool) override {}
    void FreePicture(const std::string&) override {}
    bool IsResidentPicture(const std::string& name) override { return real_.IsResidentPicture(name); }
    std::optional<PicSize> PictureSizeOf(const std::string& name) override { return real_.PictureSizeOf(name); }
    int PictureAlphaAt(const std::string& name, int x, int y) override { return real_.PictureAlphaAt(name, x, y); }
    void WriteLog(const std::string&) override {}

private:
    GameHost& real_;
};

PlacementProbe::PlacementProbe(GameContext& live)
    : live_(live), copy_(live.s), host_(std::make_unique<QuietHost>(live.host)) {}

std::optional<PutTarget> PlacementProbe::TryAt(int piece, int type, int x, int y) {
    GameContext ctx{live_.geo, copy_, *host_, hooks_, live_.random};
    copy_.pieces[static_cast<std::size_t>(piece)].type = type;
    copy_.mouseX = x;
    copy_.mouseY = y;
    copy_.lastConflictBorder = -1;
    return CanPutFishka(ctx, piece);
}

}  // namespace gw
