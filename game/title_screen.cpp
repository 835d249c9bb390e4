/*
 * Runs the title screen. Tick starts the cat and fish the first time the state is Title and clears
 * started_ whenever it is not, so each return to the title starts them afresh. Draw lets the
 * interface draw its windows and then copies the recorded rectangles from "MemoryBufer" to
 * "MemorySurface"; AfterWindowDrawn, called as the title window is drawn, paints the fish, glints
 * and cat onto the buffer above it. The fish area is marked on every tick so their motion reaches
 * the screen.
 */
#include "game/title_screen.h"

#include <optional>

#include "fx/screen_effects.h"

namespace gw {

namespace {

constexpr Rect kFishArea{390, 400, 638, 550};
constexpr const char* kTitleEffect = "efTitle.xml";
// The sun glints sparkle along the game's name on the signboard.
constexpr int kTitleEffectX = 400;
constexpr int kTitleEffectY = 110;

}  // namespace

TitleScreen::TitleScreen(GameContext& ctx, Cat& cat, GameplayInput& input, SurfaceEngine& surfaces,
                         RedrawList& redraw, ScreenEffects* effects)
    : ctx_(ctx), cat_(cat), input_(input), surfaces_(surfaces), redraw_(redraw), effects_(effects) {}

void TitleScreen::Tick(uint32_t now) {
    if (ctx_.session.gameState != GameState::Title) {
        started_ = false;
        return;
    }
    // Copied on every tick so a developer speed key takes effect at once; a new speed changes the
    // crossing time, so fish jump to new positions.
    fish_.speed = ctx_.session.titleAnimationSpeed;
    if (!started_) {
        cat_.EnterTitle();
        fish_.Make(now, ctx_.random);
        started_ = true;
    }
    fish_.Tick(now, ctx_.random);
    if (effects_ != nullptr) {
        effects_->Prototypes().Update(kTitleEffect, now);
    }
    redraw_.AddRedrawRect(kFishArea);
}

void TitleScreen::Draw(uint32_t, const std::function<void()>& drawWindows) {
    drawWindows();
    redraw_.CopyRects(surfaces_, "MemoryBufer", "MemorySurface");
}

bool TitleScreen::Mouse(const platform::Event& event, uint32_t now, const std::string& topWindow) {
    if (event.type == platform::EventType::MouseDown && event.button == platform::MouseButton::Left) {
        input_.MouseDown(GameMouseButton::Left, event.shift, event.x, event.y, now, topWindow);
    } else if (event.type == platform::EventType::MouseMove) {
        input_.MouseMove(event.x, event.y, now, topWindow);
    }
    // Always true: the interface gets every mouse event as well.
    return true;
}

void TitleScreen::AfterWindowDrawn(const std::string& window, uint32_t now) {
    // Nothing is drawn before the first Tick has made the fish and entered the cat.
    if (window != "WTitle" || !started_) {
        return;
    }
    DrawFish();
    const ParticleEffect* glints = effects_ != nullptr ? effects_->Prototypes().Find(kTitleEffect) : nullptr;
    if (glints != nullptr) {
        effects_->DrawEffect(*glints, "MemoryBufer", kTitleEffectX, kTitleEffectY, std::nullopt, 255, 0xffffff, 0,
                             glints_);
        // The glints' covered area is reported to the redraw list so the next frame repaints where
        // they were.
        glints_.Report(redraw_, surfaces_.Width(), surfaces_.Height());
    }
    cat_.DrawCat("MemoryBufer", now);
}

void TitleScreen::DrawFish() {
    for (int track = 0; track < TitleFish::kTracks; ++track) {
        for (int k = 0; k < TitleFish::kPerTrack; ++k) {
            const TitleFish::Fish& f = fish_.At(track, k);
            const int alpha = TitleFish::Opacity(track, f.y);
            // A fish whose type the board does not know, or that is fully faded, is skipped; so is
            // one whose picture is not loaded.
            if (f.type >= ctx_.geo.TypeCount() || alpha <= 0) {
                continue;
            }
            const std::string picture = ctx_.geo.pieceTypes[static_cast<std::size_t>(f.type)].image + ".png";
            if (surfaces_.FindSurface(picture) != nullptr) {
                const SurfaceSize size = surfaces_.GetSurfaceSize(picture);
                // Positions are the fish's centre, so the picture is offset by half its size.
                surfaces_.DrawWithAlphaChannel(picture, "MemoryBufer", f.x - size.width / 2, f.y - size.height / 2,
                                               static_cast<uint8_t>(alpha));
            }
        }
    }
}

}  // namespace gw
