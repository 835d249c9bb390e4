/*
 * Shows install progress on an 800 by 600 surface of its own. The constructor opens the display
 * and loads the emblem. Show skips a repeated percentage, updates the caption and, only when the
 * display opened, repaints and presents the whole screen. Draw paints every layer back to front
 * each time, so nothing from an earlier frame has to survive.
 */
#include "shell/install_window.h"

#include <algorithm>

#include "gfx/picture_loader.h"
#include "gfx/redraw_list.h"

namespace gw {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr const char* kScreen = "MemorySurface";
constexpr const char* kEmblem = "InstallEmblem";

// Colours with red in the low byte: the dusk sea, the rope of the track, the sand of the bar.
constexpr uint32_t Colour(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }
constexpr uint32_t kSea = Colour(22, 48, 72);
constexpr uint32_t kSeaDeep = Colour(14, 32, 50);
constexpr uint32_t kRope = Colour(196, 170, 120);
constexpr uint32_t kTrack = Colour(10, 24, 38);
constexpr uint32_t kSand = Colour(238, 206, 140);
constexpr uint32_t kFoam = Colour(250, 240, 214);

constexpr Rect kBar{250, 420, 550, 436};  // exclusive right and bottom, as DrawRect takes them

}  // namespace

InstallWindow::InstallWindow(platform::Display& display, platform::Window& window, const std::string& emblemPath,
                             int bitsPerPixel, bool fullScreen)
    : display_(display), window_(window) {
    window_.Show();
    // The requested depth is tried first, then 16 bits; when both fail, surfaces_ stays null and
    // Show only changes the caption.
    if (!display_.Init(kWidth, kHeight, bitsPerPixel, fullScreen) && !display_.Init(kWidth, kHeight, 16, fullScreen)) {
        return;
    }
    surfaces_ = std::make_unique<SurfaceEngine>(SurfPixelFormat::FromPlatform(display_.Format()), kWidth, kHeight);
    surfaces_->AddEmptySurface(kScreen, kWidth, kHeight);
    PictureLoader(*surfaces_).LoadPngFromFile(kEmblem, emblemPath);
}

InstallWindow::~InstallWindow() { window_.SetCaption("Gull Wake"); }

void InstallWindow::Show(int percent) {
    percent = std::clamp(percent, 0, 100);
    // shown_ starts at -1, so the first call always draws, even at 0 percent.
    if (percent == shown_) {
        return;
    }
    shown_ = percent;
    window_.SetCaption("Gull Wake (" + std::to_string(percent) + "%)");
    if (surfaces_) {
        Draw(percent);
        RedrawList::PresentWhole(*surfaces_, display_);
    }
}

void InstallWindow::Draw(int percent) {
    SurfaceEngine& s = *surfaces_;
    // The sky darkens towards the horizon in bands, like the title's evening sea.
    constexpr int kBands = 12;
    for (int band = 0; band < kBands; ++band) {
        const int top = band * kHeight / kBands;
        // Each band is 600 / 12 = 50 pixels tall; band 0 gets alpha 0 (plain kSea), band 5 gets
        // 255 * 5 / 11 = 115, band 11 gets 255 (plain kSeaDeep).
        const auto alpha = static_cast<uint8_t>(255 * band / (kBands - 1));
        const Rect area{0, top, kWidth, (band + 1) * kHeight / kBands};
        s.DrawRect(kScreen, area, kSea, 255);
        s.DrawRect(kScreen, area, kSeaDeep, alpha);
    }
    if (const SurfaceRecord* emblem = s.FindSurface(kEmblem)) {
        // Centred horizontally, its bottom 48 pixels above the bar; skipped when no emblem surface
        // exists.
        s.DrawWithAlphaChannel(kEmblem, kScreen, (kWidth - emblem->Width) / 2, kBar.top - 48 - emblem->Height, 255);
    }
    // The rope rectangle is drawn before the track over it, which leaves a 3-pixel frame.
    s.DrawRect(kScreen, Rect{kBar.left - 3, kBar.top - 3, kBar.right + 3, kBar.bottom + 3}, kRope, 255);
    s.DrawRect(kScreen, kBar, kTrack, 255);
    // The bar is 300 pixels wide, so 50 percent fills 150 pixels, up to x = 400.
    const int filled = kBar.Width() * percent / 100;
    s.DrawRect(kScreen, Rect{kBar.left, kBar.top, kBar.left + filled, kBar.bottom}, kSand, 255);
    s.DrawRect(kScreen, Rect{kBar.left, kBar.top, kBar.left + filled, kBar.top + 4}, kFoam, 160);
}

}  // namespace gw
