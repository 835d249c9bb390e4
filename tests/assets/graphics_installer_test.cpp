/*
 * Tests GraphicsInstaller, which copies one archive into another while changing how pictures and
 * scripts are stored. A PNG picture entry is split into a JPEG colour entry and a PNG mask entry
 * that holds its alpha, and such a pair is later joined back into one PNG. ".aim" scripts are
 * renamed to "._aim" and back, and on the way back each script also adds the picture it generates;
 * other entries pass through with their tags. Build makes source archives, ConvertArchive or Run
 * converts them, and Names and Picture inspect the output. Progress records every OnProgress call.
 */
#include "assets/graphics_installer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "archive_test_util.h"
#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "assets/picture_ops.h"
#include "core/game_error.h"
#include "picture_test_util.h"

namespace gw {
namespace {

using test::Bytes;
using test::MakeImage;
using test::PixelAt;
using test::TempDir;
using Pixel = std::array<uint8_t, 4>;

// A smooth picture (so JPEG keeps it close) whose alpha varies over every value.
RgbaImage Sprite(int width, int height) {
    // The alpha (x + y * width) % 256 counts up in row order, so a 16 x 16 sprite holds each value
    // 0 to 255 exactly once.
    return MakeImage(width, height, true, [width](int x, int y) {
        return Pixel{static_cast<uint8_t>(40 + x * 2), static_cast<uint8_t>(90 + y), 160,
                     static_cast<uint8_t>((x + y * width) % 256)};
    });
}

// Collects the text and whole percent of each OnProgress call, in call order.
struct Progress {
    std::vector<std::string> texts;
    std::vector<int> percents;
};

class GraphicsInstallerTest : public ::testing::Test {
protected:
    // Writes a new archive holding the given (name, tag, bytes) entries in the order given.
    void Build(const std::string& name, const std::vector<std::tuple<std::string, uint16_t, std::vector<uint8_t>>>& entries) {
        auto folder = FileFolder::CreateEmpty(dir_.File(name));
        for (const auto& [entry, tag, bytes] : entries) {
            folder->AddFile(entry, tag, bytes);
        }
        folder->Save();
    }
    // Lists the archive's entries as "name/tag" in directory order, so the tests check names, tags
    // and order together.
    std::vector<std::string> Names(const std::string& name) {
        FileFolder folder(dir_.File(name));
        std::vector<std::string> names;
        for (int i = 0; i < folder.Count(); ++i) {
            names.push_back(folder.Entry(i).Name + "/" + std::to_string(folder.Entry(i).Tag));
        }
        return names;
    }
    // Finds the entry without regard to case and decodes its bytes into pixels.
    RgbaImage Picture(const std::string& archive, const std::string& entry) {
        FileFolder folder(dir_.File(archive));
        const MemoryStream& stream = FindFileInFolder(folder, entry);
        return DecodePicture(stream.Bytes());
    }
    GraphicsInstaller Installer(Progress* progress) {
        // 90 is the JPEG quality passed to the installer; the callback is attached only when
        // progress is being recorded.
        GraphicsInstaller installer(90);
        if (progress != nullptr) {
            installer.OnProgress = [progress](const std::string& text, int percent) {
                progress->texts.push_back(text);
                progress->percents.push_back(percent);
            };
        }
        return installer;
    }

    TempDir dir_{"graphics_installer"};
};

TEST_F(GraphicsInstallerTest, ColourAndMaskPairBecomesOnePngWithAlpha) {
    const RgbaImage sprite = Sprite(16, 16);
    Build("src.zxc", {{"x._JPG", 2, EncodeJpeg(sprite, 95)}, {"x._PNG", 2, PngToMask(EncodePng(sprite))}});
    Installer(nullptr).ConvertArchive(dir_.File("src.zxc"), dir_.File("dst.zxc"));
    // The colour and mask pair becomes a single "x.PNG" entry that keeps tag 2.
    EXPECT_EQ(Names("dst.zxc"), (std::vector<std::string>{"x.PNG/2"}));
    const RgbaImage joined = Picture("dst.zxc", "x.PNG");
    ASSERT_TRUE(joined.hasAlpha);
    for (int i = 0; i < 16 * 16; ++i) {
        // Alpha comes from the lossless mask, so it must match exactly even though the colour went
        // through JPEG.
        EXPECT_EQ(joined.pixels[static_cast<size_t>(i) * 4 + 3], sprite.pixels[static_cast<size_t>(i) * 4 + 3]);
    }
}

TEST_F(GraphicsInstallerTest, SplitThenInstallGivesBackEveryPicture) {
    const RgbaImage sprite = Sprite(24, 12);
    const RgbaImage opaque = MakeImage(8, 8, false, [](int x, int) { return Pixel{static_cast<uint8_t>(100 + x), 80, 60, 255}; });
    Build("game.zxc", {{"cat.PNG", 2, EncodePng(sprite)},
                       {"sea.PNG", 2, EncodeRgbPng(opaque)},
                       {"readme.txt", 7, Bytes("hello")},
                       {"boat.aim", 1, Bytes("<AutoImage name=\"boat\" autosize=\"true\">\r\n"
                                             "<AddImage name=\"cat.PNG\" srcrect=\"0 0 9 9\"/>\r\n")}});
    Installer(nullptr).ConvertArchive(dir_.File("game.zxc"), dir_.File("compact.zxc"));
    // Each picture's JPEG comes right before its mask, in source order, and the script becomes
    // "boat._aim".
    EXPECT_EQ(Names("compact.zxc"), (std::vector<std::string>{"cat._JPG/2", "cat._PNG/2", "sea._JPG/2", "sea._PNG/2",
                                                              "readme.txt/7", "boat._aim/1"}));
    Installer(nullptr).ConvertArchive(dir_.File("compact.zxc"), dir_.File("installed.zxc"));
    // Installing joins the pairs back and restores "boat.aim"; the script's generated picture
    // "boat.pNg" is appended after it.
    EXPECT_EQ(Names("installed.zxc"), (std::vector<std::string>{"cat.PNG/2", "sea.PNG/2", "readme.txt/7",
                                                                "boat.aim/1", "boat.pNg/2"}));
    const RgbaImage cat = Picture("installed.zxc", "cat.PNG");
    ASSERT_EQ(cat.width, 24);
    for (int y = 0; y < cat.height; ++y) {
        for (int x = 0; x < cat.width; ++x) {
            const Pixel got = PixelAt(cat, x, y);
            const Pixel want = PixelAt(sprite, x, y);
            EXPECT_EQ(got[3], want[3]);
            for (int c = 0; c < 3; ++c) {
                // Colour may drift by up to 8 because of the JPEG step, while alpha has to be
                // exact.
                EXPECT_NEAR(got[c], want[c], 8) << x << "," << y;
            }
        }
    }
    // An opaque picture stays opaque (its mask is white, not black).
    const RgbaImage sea = Picture("installed.zxc", "sea.PNG");
    EXPECT_EQ(PixelAt(sea, 3, 3)[3], 255);
    // The script's autosize srcrect "0 0 9 9" is inclusive, so its picture is 10 pixels wide.
    EXPECT_EQ(Picture("installed.zxc", "boat.pNg").width, 10);
    FileFolder installed(dir_.File("installed.zxc"));
    EXPECT_EQ(FindFileInFolder(installed, "readme.txt").Text(), "hello");
}

TEST_F(GraphicsInstallerTest, LowerCasePairsJoinAndSplitToo) {
    const RgbaImage sprite = Sprite(8, 8);
    const std::vector<uint8_t> jpeg = EncodeJpeg(sprite, 90);
    Build("split.zxc", {{"w.jpg", 2, jpeg}, {"w.PnG", 2, EncodePng(sprite)}});
    Installer(nullptr).ConvertArchive(dir_.File("split.zxc"), dir_.File("out.zxc"));
    // The colour picture is both an entry and the partner: stored once.
    EXPECT_EQ(Names("out.zxc"), (std::vector<std::string>{"w.jpg/2", "w._PnG/2"}));

    // The mask is listed first and still joins with "w._jpg". The output lists only "w.PnG", and
    // "z.pNg" does not appear in it.
    Build("join.zxc", {{"w._PnG", 2, PngToMask(EncodePng(sprite))}, {"w._jpg", 2, jpeg}, {"z.pNg", 2, Bytes("old")}});
    Installer(nullptr).ConvertArchive(dir_.File("join.zxc"), dir_.File("joined.zxc"));
    EXPECT_EQ(Names("joined.zxc"), (std::vector<std::string>{"w.PnG/2"}));
    EXPECT_EQ(PixelAt(Picture("joined.zxc", "w.PnG"), 5, 1)[3], PixelAt(sprite, 5, 1)[3]);
}

// In the first pass, entry i of n is reported at i * 100 / (n - 1), so 7 entries give steps of
// 16.67. In the second pass, script k of 3 gets (k + 1) * 100 / 3 under its restored ".aim" name.
// The integer percent drops the fraction, so 16.67 becomes 16.
TEST_F(GraphicsInstallerTest, ProgressReportsEachEntryAndEachScript) {
    Build("p.zxc", {{"a.txt", 0, Bytes("1")},
                    {"b.txt", 0, Bytes("2")},
                    {"c.txt", 0, Bytes("3")},
                    {"d._aim", 1, Bytes("")},
                    {"e._aim", 1, Bytes("")},
                    {"f._aim", 1, Bytes("")},
                    {"g.txt", 0, Bytes("")}});
    Progress progress;
    Installer(&progress).ConvertArchive(dir_.File("p.zxc"), dir_.File("q.zxc"));
    const std::vector<std::string> texts = {
        "Done: 0% ( a.txt)",      "Done: 16.67% ( b.txt)", "Done: 33.33% ( c.txt)", "Done: 50% ( d._aim)",
        "Done: 66.67% ( e._aim)", "Done: 83.33% ( f._aim)", "Done: 100% ( g.txt)",  "Done: 33.33% ( d.aim)",
        "Done: 66.67% ( e.aim)",  "Done: 100% ( f.aim)"};
    EXPECT_EQ(progress.texts, texts);
    EXPECT_EQ(progress.percents, (std::vector<int>{0, 16, 33, 50, 66, 83, 100, 33, 66, 100}));

    Build("one.zxc", {{"only.txt", 0, Bytes("1")}});
    Progress single;
    Installer(&single).ConvertArchive(dir_.File("one.zxc"), dir_.File("one_out.zxc"));
    // With a single entry there are no reports at all, and n - 1 = 0 is never used as a divisor.
    EXPECT_TRUE(single.texts.empty());
}

TEST_F(GraphicsInstallerTest, FormatPercentUsesFourSignificantDigits) {
    // Percents keep four significant digits with trailing zeros dropped: 100 / 3 gives "33.33" and
    // 100 / 65534 gives "0.001526".
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {100.0, "100"}, {12.5, "12.5"}, {100.0 / 3, "33.33"}, {200.0 / 3, "66.67"}, {100.0 / 7, "14.29"},
        {100.0 / 65534, "0.001526"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatPercent(value), text);
    }
}

TEST_F(GraphicsInstallerTest, FailuresKeepTheirMessagesAndLeaveNoDestination) {
    const RgbaImage sprite = Sprite(4, 4);
    struct Case {
        std::vector<std::tuple<std::string, uint16_t, std::vector<uint8_t>>> entries;
        std::string message;
    };
    // A missing partner is reported under the name the installer looked for; "z.PnG" looks for
    // "z.jpg".
    const std::vector<Case> cases = {
        {{{"x._PNG", 2, PngToMask(EncodePng(sprite))}}, "File x._JPG does not exist!"},
        {{{"y._PnG", 2, PngToMask(EncodePng(sprite))}}, "File y._jpg does not exist!"},
        {{{"z.PnG", 2, EncodePng(sprite)}}, "File z.jpg does not exist!"},
        {{{"s._aim", 1, Bytes("<AutoImage name=\"s\" width=\"2\" height=\"2\">\n<AddImage name=\"gone.PNG\"/>")}},
         "File gone.PNG does not exist in File Folder!"},
        {{{"m._JPG", 2, EncodeJpeg(sprite, 90)}, {"m._PNG", 2, PngToMask(EncodePng(Sprite(5, 4)))}},
         "Mask size differs from picture size!"},
        // 32 characters fit; the split name would need 33 and would lose its kind when cut.
        {{{std::string(28, 'n') + ".PNG", 2, EncodePng(sprite)}},
         "File name " + std::string(28, 'n') + "._JPG is too long for the File Folder!"},
    };
    for (const Case& c : cases) {
        Build("bad.zxc", c.entries);
        try {
            Installer(nullptr).ConvertArchive(dir_.File("bad.zxc"), dir_.File("never.zxc"));
            ADD_FAILURE() << c.message;
        } catch (const GameError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // No failure may leave a destination file behind.
        EXPECT_FALSE(std::filesystem::exists(dir_.File("never.zxc"))) << c.message;
    }
    std::vector<uint8_t> corrupt = EncodeJpeg(sprite, 90);
    // Cutting the JPEG to a third of its length makes it undecodable.
    corrupt.resize(corrupt.size() / 3);
    Build("corrupt.zxc", {{"c._JPG", 2, corrupt}, {"c._PNG", 2, PngToMask(EncodePng(sprite))}});
    EXPECT_THROW(Installer(nullptr).ConvertArchive(dir_.File("corrupt.zxc"), dir_.File("never.zxc")), GameError);
    // These bytes begin with the PNG signature but hold no valid image.
    Build("corrupt2.zxc", {{"d.PNG", 2, Bytes("\x89PNG\r\n\x1a\nxxxx")}});
    EXPECT_THROW(Installer(nullptr).ConvertArchive(dir_.File("corrupt2.zxc"), dir_.File("never.zxc")), GameError);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("never.zxc")));
    // No temporary file may be left behind either.
    EXPECT_FALSE(std::filesystem::exists(dir_.File("never.zxc.tmp")));
}

TEST_F(GraphicsInstallerTest, RunInstallsOnceIntoNewFoldersAndChecksTheSource) {
    Build("game.zxc", {{"readme.txt", 3, Bytes("r")}, {"a.txt", 0, Bytes("a")}});
    Progress progress;
    GraphicsInstaller installer = Installer(&progress);
    const std::string dest = dir_.File("user/temp/game.zxc");
    // Each job is one string naming the source and destination in quotes; the destination's
    // folders "user/temp" do not exist yet.
    installer.Jobs = {"Source=\"" + dir_.File("game.zxc") + "\" Dest=\"" + dest + "\""};
    installer.Run();
    EXPECT_EQ(Names("user/temp/game.zxc"), (std::vector<std::string>{"readme.txt/3", "a.txt/0"}));
    // Two entries give two progress reports, at 0% and 100%.
    EXPECT_EQ(progress.texts.size(), 2u);

    // An existing destination is left alone, and nothing is reported.
    test::WriteFile(dest, Bytes("keep me"));
    progress = {};
    installer.Run();
    EXPECT_EQ(test::ReadFile(dest), Bytes("keep me"));
    EXPECT_TRUE(progress.texts.empty());

    installer.Jobs = {"Source=\"" + dir_.File("none.zxc") + "\" Dest=\"" + dir_.File("x.zxc") + "\""};
    try {
        installer.Run();
        ADD_FAILURE();
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), "Can not find file " + dir_.File("none.zxc") + "!");
    }
    // ConvertArchive on a missing source does nothing and creates no file; only Run checks that
    // the source exists.
    EXPECT_NO_THROW(installer.ConvertArchive(dir_.File("none.zxc"), dir_.File("x.zxc")));
    EXPECT_FALSE(std::filesystem::exists(dir_.File("x.zxc")));
}

TEST(GraphicsInstallerQualityTest, QualityIsClamped) {
    // The quality is clamped to the range 0 to 100.
    EXPECT_EQ(GraphicsInstaller(-5).Quality(), 0);
    EXPECT_EQ(GraphicsInstaller(90).Quality(), 90);
    EXPECT_EQ(GraphicsInstaller(300).Quality(), 100);
}

}  // namespace
}  // namespace gw
