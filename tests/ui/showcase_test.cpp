// The control showcase window drawn with the game's real fonts through the surface engine: each
// font's text must reach the frame in its colour. With GW_SHOWCASE_PNG set, the frame is saved
// there for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "gfx/graphic_host.h"
#include "gfx/picture_loader.h"
#include "ui/font_engine.h"
#include "ui/interface_engine.h"
#include "ui/surf_graphic.h"
#include "installed_data.h"

namespace gw {
namespace {

struct Rgb {
    uint8_t r, g, b;
};

// A rounded box with a one-pixel border, straight alpha.
RgbaImage Box(int width, int height, Rgb fill, Rgb border, int radius, uint8_t alpha = 255) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.hasAlpha = true;
    // Every byte starts at zero, so pixels skipped below stay fully transparent black; only pixels
    // inside the rounded outline get `alpha`.
    image.pixels.assign(static_cast<size_t>(width * height) * 4, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // dx and dy are how far the pixel lies past the centre of its corner's circle, and
            // they are zero along the straight middle. With width 16 and radius 3, x 0 gives dx 3
            // and x 14 gives dx 14 - 12 = 2.
            const int dx = std::max({radius - x, x - (width - 1 - radius), 0});
            const int dy = std::max({radius - y, y - (height - 1 - radius), 0});
            // This cuts off corners outside the circle of `radius`. With radius 0 every dx and dy
            // is zero, so nothing is cut and the box is a plain rectangle, which is how the
            // uniform sea and caret are made.
            if (dx * dx + dy * dy > radius * radius) continue;
            // The border is the outer frame plus a ring one pixel wide just inside each corner's
            // circle.
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1 ||
                              dx * dx + dy * dy > (radius - 1) * (radius - 1);
            const Rgb c = edge ? border : fill;
            uint8_t* p = &image.pixels[static_cast<size_t>(y * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = alpha;
        }
    }
    return image;
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string rather
// than an error.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// `folder_`, the installed game data used below, comes from InstalledDataTest.
class ShowcaseTest : public InstalledDataTest {};

// Registers each generated box as a picture surface under its file name; alphas below 255 make the
// panel, grid and cursor see-through over the backdrop.
void AddShowcasePictures(SurfaceEngine& surfaces) {
    const struct {
        const char* name;
        RgbaImage image;
    } pictures[] = {
        {"ShowPanel.png", Box(660, 520, {246, 236, 214}, {150, 110, 70}, 14, 240)},
        {"ShowEdit.png", Box(280, 28, {255, 255, 255}, {120, 140, 160}, 4)},
        {"ShowCaret.png", Box(2, 18, {20, 40, 70}, {20, 40, 70}, 0)},
        {"ShowTrack.png", Box(280, 16, {190, 215, 230}, {90, 130, 160}, 7)},
        {"ShowThumb.png", Box(18, 26, {240, 120, 90}, {160, 70, 50}, 6)},
        {"ShowArrow.png", Box(16, 16, {120, 150, 175}, {70, 100, 130}, 3)},
        {"ShowGrid.png", Box(400, 150, {255, 252, 244}, {150, 120, 90}, 6, 230)},
        {"ShowCursor.png", Box(384, 20, {150, 200, 230}, {110, 160, 200}, 3, 200)},
        {"ShowPiece.png", Box(8, 14, {60, 160, 110}, {40, 120, 80}, 2)},
    };
    for (const auto& p : pictures) {
        surfaces.AddPictureSurface(p.name, "", p.image, true);
    }
}

// Pixels in the rectangle close to the colour (red in bits 0-7).
int CountNear(const RgbaImage& image, Rect r, int color) {
    // Counts pixels whose squared RGB distance from `color` is under 900, that is, closer than 30.
    // Being 20 off in red and 20 in green sums to 800 and counts; being 30 off in one channel does
    // not. Right and bottom are exclusive, and the rectangle must lie inside the image because
    // coordinates are used unchecked.
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const uint8_t* p = &image.pixels[static_cast<size_t>(y * image.width + x) * 4];
            const int dr = p[0] - (color & 255), dg = p[1] - ((color >> 8) & 255), db = p[2] - ((color >> 16) & 255);
            count += dr * dr + dg * dg + db * db < 900 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(ShowcaseTest, FontsAndControlsReachTheFrame) {
    SurfaceEngine surfaces(SurfPixelFormat::FromPlatform(platform::PixelFormat::XRGB8888), 800, 600);
    // The back buffer has to exist before anything is drawn into it or read back by
    // BackBufferImage.
    ASSERT_TRUE(surfaces.AddEmptySurface(GraphicHost::kBackBuffer, 800, 600));
    // A uniform opaque backdrop, so font colours are counted against a known background.
    surfaces.AddPictureSurface("Sea", "", Box(800, 600, {40, 110, 150}, {40, 110, 150}, 0), false);
    surfaces.DrawSurface("Sea", GraphicHost::kBackBuffer, 0, 0);
    // The font pictures come from the installed data, as do the font descriptions loaded below.
    PictureLoader(surfaces).LoadPictures({"KelUnicode.png", "Artistik.png", "ArtistikDigits.png"}, *folder_);
    AddShowcasePictures(surfaces);

    GraphicHost host(surfaces);
    SurfaceUiGraphic graphic(&host);
    FontEngine fonts;
    fonts.Graphic = &graphic;
    for (const char* name : {"KelUnicode.xml", "Artistik.xml", "ArtistikDigits.xml"}) {
        fonts.LoadFontText(FindFileInFolder(*folder_, name).Text());
    }
    // An empty set of published methods serves as the engine's host.
    PublishedMethods handlers;
    InterfaceEngine ui;
    ui.Graphic = &graphic;
    ui.Fonts = &fonts;
    ui.Host = &handlers;
    // The layout is read from the source tree rather than the installed data, so it is located
    // through GW_SOURCE_DIR.
    ui.LoadFromText(ReadText(std::filesystem::path(GW_SOURCE_DIR) / "tests/ui/showcase/GullWake.li"));
    // Shows the title window as a modal and draws once; the frame is read straight after.
    ui.ShowModal("WTitle");
    ui.Draw();
    const RgbaImage frame = BackBufferImage(surfaces);
    if (const char* out = std::getenv("GW_SHOWCASE_PNG")) {
        SavePng(frame, out);
    }
    // The window is centred: its top-left is (70, 40).
    EXPECT_GT(CountNear(frame, {100, 58, 500, 98}, 11169300), 200);  // Artistik heading
    EXPECT_GT(CountNear(frame, {540, 50, 710, 110}, 5926640), 200);  // ArtistikDigits score
    EXPECT_GT(CountNear(frame, {100, 106, 700, 124}, 5255184), 200);  // "KelUnicode" text
}

}  // namespace
}  // namespace gw
