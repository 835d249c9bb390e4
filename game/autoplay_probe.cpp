/*
 * Runs the placement check on a private copy of the session, taken when the probe is built, so the
 * live game is never touched. Picture questions go through to the real host and every other host
 * call goes to the null host. Each TryAt writes the piece's type and the mouse position into the
 * copy before checking, so a probe reflects the game as it was at construction.
 */
#include "game/autoplay_probe.h"

#include "game/null_game_host.h"

namespace gw {

// Picture sizes and masks come from the real store; sounds, warnings and windows go nowhere.
class PlacementProbe::QuietHost : public NullGameHost {
public:
    explicit QuietHost(GameHost& real) : real_(real) {}
    bool HasPicture(const std::string& name) override { return real_.HasPicture(name); }
    bool IsResidentPicture(const std::string& name) override { return real_.IsResidentPicture(name); }
    std::optional<PicSize> PictureSizeOf(const std::string& name) override { return real_.PictureSizeOf(name); }
    int PictureAlphaAt(const std::string& name, int x, int y) override { return real_.PictureAlphaAt(name, x, y); }

private:
    GameHost& real_;
};

PlacementProbe::PlacementProbe(GameContext& live)
    : live_(live), copy_(live.session), host_(std::make_unique<QuietHost>(live.host)) {}

std::optional<PutTarget> PlacementProbe::TryAt(int piece, int type, int x, int y) {
    // A fresh context for each try joins the live geometry and random source with the copy, the
    // quiet host and the probe's own hooks.
    GameContext ctx{live_.geo, copy_, *host_, hooks_, live_.random};
    copy_.pieces[static_cast<std::size_t>(piece)].type = type;
    copy_.mouseX = x;
    copy_.mouseY = y;
    // The copy keeps its state between calls, so this field is reset to -1 on every try and a
    // value left by an earlier TryAt does not carry over.
    copy_.lastConflictBorder = -1;
    return CanPutPiece(ctx, piece);
}

}  // namespace gw
