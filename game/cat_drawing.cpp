#include "game/bonuses.h"
#include "game/cat.h"

namespace gw {

namespace {

constexpr const char* kBubble = "CatMind.png";
// Where the bubble and its icon sit from the cat point.
constexpr int kBubbleDx = 20;
constexpr int kBubbleDy = -100;
constexpr int kIconDx = 41;
constexpr int kIconDy = 28;

}  // namespace

void Cat::DrawBonuses(const std::string& dest) {
    const GameSession& s = ctx_.session;
    for (const Bonus& b : s.bonuses) {
        const std::string sign = BonusSignPicture(b.kind);
        if (b.layer < 0 || b.layer >= static_cast<int>(s.layers.size()) || surfaces_.FindSurface(sign) == nullptr) {
            continue;
        }
        const int y = ctx_.geo.RefY(b.frag) - kAltitudeStep * ctx_.LayerAt(b.layer).altitude;
        surfaces_.DrawWithAlphaChannel(sign, dest, ctx_.geo.RefX(b.frag), y, 255);
    }
}

// The two animations of a switch cross-fade; a resting cat with a mind thinks of its power.
void Cat::DrawCat(const std::string& dest, int64_t now) {
    const GameSession& s = ctx_.session;
    const int x = s.catX - s.viewOffset;
    const CatFade fade = CrossFade(s.catAnimation.started, now);
    effects_.Draw(dest, x, s.catY, fade.previous, fade.current, s.catHover, covered_);
    covered_.Report(redraw_, surfaces_.Width(), surfaces_.Height());
    if (surfaces_.FindSurface(kBubble) != nullptr) {
        // The bubble's place is repainted every frame, so it also goes away when the mind ends.
        const SurfaceSize size = surfaces_.GetSurfaceSize(kBubble);
        redraw_.AddRedrawRect(Rect{x + kBubbleDx, s.catY + kBubbleDy, x + kBubbleDx + size.width,
                                   s.catY + kBubbleDy + size.height});
    }
    if (IsCatIdle() && s.catMind >= 0) {
        DrawThought(dest, x, s.catY, now);
    }
}

// Both pictures fade out during the last half second of the mind's life.
void Cat::DrawThought(const std::string& dest, int x, int y, int64_t now) {
    const GameSession& s = ctx_.session;
    const uint8_t alpha = ThoughtAlpha(s.catMindTime, kMindLife, now);
    const int bx = x + kBubbleDx;
    const int by = y + kBubbleDy;
    if (surfaces_.FindSurface(kBubble) != nullptr) {
        surfaces_.DrawWithAlphaChannel(kBubble, dest, bx, by, alpha);
    }
    const std::string icon = CatMindPicture(s.catMind);
    if (surfaces_.FindSurface(icon) != nullptr) {
        const SurfaceSize size = surfaces_.GetSurfaceSize(icon);
        surfaces_.DrawWithAlphaChannel(icon, dest, bx + kIconDx - size.width / 2, by + kIconDy - size.height / 2, alpha);
    }
}

}  // namespace gw
