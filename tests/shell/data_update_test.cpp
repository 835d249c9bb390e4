// Whole runs of the game over a data folder that changes between starts: an update reaches
// the screen, and a damaged installation heals itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "engine_fixture.h"
#include "platform/platform_services.h"
#include "shell/game_runner.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBackground = "Scene1Back.jpg";

class DataUpdate : public HeadlessRunTest {
protected:
    // The first level at once, its background in view, with a screenshot at the end.
    CommandLine LevelShot(const std::string& screenshot) const {
        CommandLine line = Line(120, 5);
        line.startLevel = StartLevelOption{1, 0};
        line.screenshotFile = screenshot;
        return line;
    }
    // The data folder rebuilt with the first scene's background painted one flat colour, the
    // archive replaced through a new file the way the build writes it.
    void RebuildWithFlatBackground(uint8_t r, uint8_t g, uint8_t b) {
        const std::string shipped = (fs::path(folders_.Data()) / "game.zxc").string();
        FileFolder old(shipped);
        auto rebuilt = FileFolder::CreateEmpty(shipped + ".new");
        for (int k = 0; k < old.Count(); ++k) {
            old.LoadIndex(k);
            const MemoryStream& stream = old.Stream(k);
            if (old.Entry(k).Name != kBackground) {
                rebuilt->AddFile(old.Entry(k).Name, old.Entry(k).Tag, stream);
                continue;
            }
            RgbaImage picture = DecodeJpeg(stream.Bytes().data(), stream.Bytes().size());
            for (size_t p = 0; p < picture.pixels.size(); p += 4) {
                picture.pixels[p] = r;
                picture.pixels[p + 1] = g;
                picture.pixels[p + 2] = b;
            }
            rebuilt->AddFile(kBackground, old.Entry(k).Tag, EncodeJpeg(picture, 90));
        }
        ASSERT_GE(old.IndexOf(kBackground), 0);
        rebuilt->Save();
        fs::rename(shipped + ".new", shipped);
    }

    // The share of a screenshot's pixels within a few steps of the colour.
    static double ShareOfColour(const std::string& png, uint8_t r, uint8_t g, uint8_t b) {
        const std::string bytes = ReadText(png);
        const RgbaImage shot = DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        size_t near = 0;
        for (size_t p = 0; p < shot.pixels.size(); p += 4) {
            near += std::abs(shot.pixels[p] - r) < 12 && std::abs(shot.pixels[p + 1] - g) < 12 &&
                    std::abs(shot.pixels[p + 2] - b) < 12;
        }
        return static_cast<double>(near) / static_cast<double>(shot.pixels.size() / 4);
    }

    bool LogHas(const std::string& text) const {
        return ReadText(folders_.UserFile("GullWake.log")).find(text) != std::string::npos;
    }
};

TEST_F(DataUpdate, ARebuiltPictureShowsOnTheNextStart) {
    const std::string before = (folders_.Root() / "before.png").string();
    const std::string after = (folders_.Root() / "after.png").string();
    ASSERT_EQ(Run(LevelShot(before)), 0);
    EXPECT_LT(ShareOfColour(before, 255, 0, 255), 0.01);

    RebuildWithFlatBackground(255, 0, 255);
    ASSERT_EQ(Run(LevelShot(after)), 0);
    EXPECT_GT(ShareOfColour(after, 255, 0, 255), 0.2);
    EXPECT_TRUE(LogHas("} Installing the game data (the shipped game data has changed)"));
}

TEST_F(DataUpdate, AnInstalledArchiveCutTo4KiBIsInstalledAgainAndTheGameStarts) {
    ASSERT_EQ(Run(Line(10, 5)), 0);
    fs::resize_file(folders_.UserFile("temp/game.zxc"), 4096);

    const CommandLine line = Line(60, 5);
    ASSERT_EQ(Run(line), 0);
    EXPECT_TRUE(LogHas("} Installing the game data (the installed game data is damaged: "));
    EXPECT_NE(ReadText(line.reportFile).find("\"GameState\": 5"), std::string::npos);  // the title
    EXPECT_GT(fs::file_size(folders_.UserFile("temp/game.zxc")), 4096u);
}

}  // namespace
}  // namespace gw
