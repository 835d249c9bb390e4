// Every effect file the game starts, loaded from the built archive with its pictures and drawn
// over a stretch of time: each must come up and show something. With GW_EFFECT_SHEET set to a
// file name, the frames are also written there as one picture, a row per effect, for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "assets/graphics_installer.h"
#include "core/random_source.h"
#include "fx/effect_catalog.h"
#include "fx/effect_files.h"
#include "fx/screen_effects.h"
#include "gfx/picture_loader.h"
#include "gfx/redraw_list.h"
#include "tests/gfx/surface_fixture.h"
#include "ui/font_engine.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

// Each effect is captured as a 200x150 cell cut from the 800x600 buffer at (300,225), so the cell
// is centred on (400,300), where RequestFor places effects.
constexpr int kCellWidth = 200;
constexpr int kCellHeight = 150;
constexpr int kFrames = 8;
// Frames are 130 ms apart from 10000, so eight frames cover 10000 to 10910 ms. Only frames 0 to 2,
// up to 10260 ms, count toward the "shows something" check.
constexpr uint32_t kFrameStep = 130;
constexpr uint32_t kStart = 10000;

// Converts the built archive once for the whole suite into a temporary file. Each test then loads
// the folder, the two screen-size surfaces, the digit font and the shared pictures from that file.
class EffectFilesInMotion : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path built = fs::path(GW_TEST_DATA_DIR) / "game.zxc";
        // When the built archive is missing, installed_ stays null and SetUp skips each test
        // instead of failing.
        if (!fs::exists(built)) {
            return;
        }
        // The process id in the name keeps concurrent runs from writing the same temporary file.
        installed_ = new fs::path(fs::temp_directory_path() / ("gw_effects_" + std::to_string(::getpid()) + ".zxc"));
        GraphicsInstaller(90).ConvertArchive(built.string(), installed_->string());
    }
    static void TearDownTestSuite() {
        // The null check covers the suite where the archive was absent and nothing was created.
        if (installed_ != nullptr) {
            fs::remove(*installed_);
            delete installed_;
            installed_ = nullptr;
        }
    }

    void SetUp() override {
        if (installed_ == nullptr) {
            GTEST_SKIP() << "the game data is not built";
        }
        // The folder must be loaded before the font text and pictures are read from it. Both named
        // surfaces exist before any effect draws into them.
        folder_ = std::make_unique<FileFolder>(installed_->string());
        folder_->LoadAll();
        surfaces_.AddEmptySurface("MemoryBufer", 800, 600);
        surfaces_.AddEmptySurface("MemoryBuferAdd", 800, 600);
        fonts_.LoadFontText(FindFileInFolder(*folder_, "ArtistikDigits.xml").Text());
        Load(fonts_.ResolveFont("ArtistikDigits")->Picture());
        Load("FishStar.png");
    }

    void Load(const std::string& picture) {
        // Pictures already registered are not loaded again, so a resource shared by several
        // systems or effects is loaded once.
        if (surfaces_.FindSurface(picture) == nullptr) {
            PictureLoader(surfaces_).LoadPictureFromFolder(picture, *folder_);
        }
    }

    // The request the game would make, centred on the screen.
    EffectStart RequestFor(const std::string& file) {
        EffectStart start;
        start.file = file;
        start.x = 400;
        start.y = 300;
        // Loads the effect only to inspect its systems. A resource that resolves as a font turns
        // the request into "+50" drawn in that font. Any other resource is loaded as a picture so
        // drawing can find it.
        auto probe = files_.Load(file);
        for (int s = 0; s < probe->Systems().Count(); ++s) {
            const std::string& resource = probe->Systems().At(s)->Resource;
            if (fonts_.ResolveFont(resource) != nullptr) {
                start.font = resource;
                start.text = "+50";
            } else {
                Load(resource);
            }
        }
        // Movement effects start at the origin and follow a path from (330,310) to (470,290),
        // which lies inside the captured cell (x 300 to 500, y 225 to 375). Only efMove is given a
        // picture; the other three get an empty one.
        if (file == "efMove.xml" || file == "efBlickMove.xml" || file == "efFireBallMove.xml" ||
            file == "efBombMove.xml") {
            start.x = 0;
            start.y = 0;
            start.pathScript = "Set Linear; Set Timing 0.9; Path (330,310) (470,290); Ending Stop;";
            start.picture = file == "efMove.xml" ? "FishStar.png" : "";
        }
        if (file == "efSparkle.xml" || file == "efAlphaNul.xml" || file == "efColorRed.xml" ||
            file == "efDropFishka.xml") {
            // These effects act on a picture, so each gets FishStar.png.
            start.picture = "FishStar.png";
        }
        return start;
    }

    void CopyCell(int row, int column, std::vector<uint8_t>& sheet, int sheetWidth) const {
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) {
                const uint32_t pixel = test::GetPixel(surfaces_, "MemoryBufer", 300 + x, 225 + y);
                // Byte offset of the pixel in the RGBA sheet. For example, row 1, column 2, at
                // x=0, y=0 with width 1600 gives (150*1600 + 400)*4 = 961600.
                const size_t at = (static_cast<size_t>(row * kCellHeight + y) * static_cast<size_t>(sheetWidth) +
                                   static_cast<size_t>(column * kCellWidth + x)) * 4;
                // Bits 16 to 23, 8 to 15 and 0 to 7 go to bytes 0, 1 and 2, and byte 3 is forced
                // to 255 so every sheet pixel is opaque.
                sheet[at] = static_cast<uint8_t>(pixel >> 16);
                sheet[at + 1] = static_cast<uint8_t>(pixel >> 8);
                sheet[at + 2] = static_cast<uint8_t>(pixel);
                sheet[at + 3] = 255;
            }
        }
    }

    // Shared by every test in the suite; set in SetUpTestSuite and freed in TearDownTestSuite.
    static fs::path* installed_;
    std::unique_ptr<FileFolder> folder_;
    // A fixed seed makes the effects' random draws repeat from run to run.
    RandomSource random_{7};
    // Looks names up in folder_ when called, so it works only after SetUp has created folder_. A
    // name not in the folder gives nullopt.
    EffectFiles files_{random_, [this](const std::string& name) -> std::optional<std::string> {
                           const int index = folder_->IndexOf(name);
                           return index < 0 ? std::nullopt : std::optional<std::string>(std::string(folder_->Stream(index).Text()));
                       }};
    SurfaceEngine surfaces_{test::Format32(), 800, 600};
    FontEngine fonts_;
};

fs::path* EffectFilesInMotion::installed_ = nullptr;

// The sheet in pages of eight effects: "<prefix>1.png", "<prefix>2.png" ...
void WriteSheets(const std::string& prefix, const std::vector<uint8_t>& sheet, int width, int rows) {
    // A page holds up to eight effect rows. With width 1600, each row takes 1600*150*4 = 960000
    // bytes, and 19 effects would be split 8, 8 and 3. Pages are numbered from 1.
    constexpr int kRowsPerPage = 8;
    const size_t rowBytes = static_cast<size_t>(width) * kCellHeight * 4;
    for (int first = 0, page = 1; first < rows; first += kRowsPerPage, ++page) {
        const int count = std::min(kRowsPerPage, rows - first);
        RgbaImage image{width, count * kCellHeight, {}, false};
        const auto begin = sheet.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(first));
        image.pixels.assign(begin, begin + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(count)));
        const std::vector<uint8_t> png = EncodePng(image);
        std::ofstream(prefix + std::to_string(page) + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}

TEST_F(EffectFilesInMotion, EveryEffectTheGameStartsShowsSomething) {
    const std::vector<std::string>& all = GameEffectFiles();
    const int sheetWidth = kCellWidth * kFrames;
    // One RGBA row of cells per effect: 1600 x 150 pixels x 4 bytes each.
    std::vector<uint8_t> sheet(static_cast<size_t>(sheetWidth) * kCellHeight * all.size() * 4);
    for (size_t row = 0; row < all.size(); ++row) {
        // A fresh ScreenEffects for each effect keeps earlier effects out of later cells.
        ScreenEffects effects(surfaces_, &fonts_, files_);
        ASSERT_NO_THROW(effects.Create(EffectLayer::Upper, RequestFor(all[row]), kStart)) << all[row];
        bool drawn = false;
        for (int frame = 0; frame < kFrames; ++frame) {
            const uint32_t now = kStart + static_cast<uint32_t>(frame) * kFrameStep;
            // The buffer is refilled every frame so each cell shows only that frame's drawing.
            test::FillPixels(surfaces_, "MemoryBufer", 0x2e93c4);
            RedrawList redraw;
            effects.Tick(now);
            effects.DrawList(EffectLayer::Upper, "MemoryBufer", now, redraw);
            // An effect passes only if it reports a redraw rectangle within its first three
            // frames. Later frames are captured for the sheet but cannot make it pass.
            drawn = drawn || (!redraw.Rects().empty() && frame < 3);
            CopyCell(static_cast<int>(row), frame, sheet, sheetWidth);
        }
        EXPECT_TRUE(drawn) << all[row] << " shows nothing in its first frames";
    }
    // The sheet is always filled, but it is only written out when GW_EFFECT_SHEET names a file
    // prefix.
    if (const char* out = std::getenv("GW_EFFECT_SHEET")) {
        WriteSheets(out, sheet, sheetWidth, static_cast<int>(all.size()));
    }
}

}  // namespace
}  // namespace gw
