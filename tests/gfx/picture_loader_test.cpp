/*
 * Tests the picture loader and its related surface-engine paths: named pictures loaded from an
 * in-memory folder through the surfaces.dat list, progress reporting, reloading after a
 * pixel-format change, loading from a disk folder, shaders from Shader-prefixed entries, and the
 * 24-bit bitmap cache. The fixture builds one folder with good, opaque, JPEG and truncated PNG
 * entries. Its name list mixes a CRLF ending, a blank line, a duplicate, a broken name and a
 * missing name. A progress callback on the engine records every percentage, so the tests can check
 * both the loaded surfaces and the reported steps.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "core/game_error.h"
#include "gfx/bitmap_file.h"
#include "gfx/picture_loader.h"
#include "gfx/surface_engine.h"
#include "surface_fixture.h"

namespace gw {
namespace {

namespace fs = std::filesystem;
using test::Bgrx;
using test::Colour;
using test::GetPixel;

// Every pixel gets the same colour, but alpha rises by one per pixel from the given start, so the
// order of the alpha plane shows in tests: Picture(3, 2, …, 100) gives alphas 100 to 105. The cast
// wraps past 255.
RgbaImage Picture(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
        image.pixels.insert(image.pixels.end(), {r, g, b, static_cast<uint8_t>(alpha + i)});
    }
    return image;
}

// No terminating zero is added; the vector holds exactly the characters of the view.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A scratch folder on disk, removed with the test.
struct ScratchDir {
    // The process id and the current test name keep parallel runs and separate tests out of each
    // other's folders. Removing first clears anything left by an earlier crashed run.
    ScratchDir() {
        path = fs::temp_directory_path() /
               ("gw_gfx_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchDir() { fs::remove_all(path); }
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before any later line reads it. Binary mode keeps CRLF and other bytes unchanged.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(path / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path path;
};

class PictureLoaderTest : public ::testing::Test {
protected:
    // The loader is built on the engine, so the declaration order of the two members below must
    // stay engine first.
    PictureLoaderTest() : engine(test::Format32(), 800, 600), loader(engine) {
        folder = FileFolder::CreateEmpty("unused.zxc");
        std::vector<uint8_t> broken = EncodePng(Picture(8, 8, 1, 2, 3, 4));
        // A PNG cut to half its length cannot decode, which lets the tests check that Broken.png
        // is skipped rather than loaded.
        broken.resize(broken.size() / 2);
        folder->AddFile("Alpha.png", 2, EncodePng(Picture(3, 2, 10, 20, 30, 100)));
        folder->AddFile("Opaque.png", 2, EncodeRgbPng(Picture(2, 2, 255, 255, 255, 0)));
        folder->AddFile("Photo.jpg", 2, EncodeJpeg(Picture(8, 8, 255, 255, 255, 0), 95));
        folder->AddFile("Broken.png", 2, broken);
        folder->AddFile("Icon.png", 2, EncodePng(Picture(1, 1, 5, 6, 7, 200)));
        // The list's CRLF ending, blank line, second Alpha.png, Broken.png and Missing.png each
        // check one case of list parsing.
        folder->AddFile("surfaces.dat", 0,
                        Bytes("Alpha.png\r\nOpaque.png\nPhoto.jpg\n\nAlpha.png\nBroken.png\nMissing.png\n"));
        engine.Progress = [this](int percent) { progress.push_back(percent); };
    }
    SurfaceEngine engine;
    PictureLoader loader;
    std::unique_ptr<FileFolder> folder;
    std::vector<int> progress;
};

// Alpha.png appears twice in the list and once in the extra names, yet only four surfaces result.
// Broken, missing and blank names add none.
TEST_F(PictureLoaderTest, PictureSetLoadsEachNameOnceAndSkipsBrokenOnes) {
    loader.LoadPictureSet(*folder, {"Icon.png", "Alpha.png", "Missing2.png"});
    EXPECT_EQ(engine.Surfaces().size(), 4u);
    for (const char* name : {"Alpha.png", "Opaque.png", "Photo.jpg", "Icon.png"}) {
        EXPECT_GE(engine.IndexOfSurface(name), 0) << name;
    }
    EXPECT_EQ(engine.IndexOfSurface("Broken.png"), -1);
    // The list keeps its duplicate, broken and missing names in order. Of the extra names, only
    // Icon.png is appended.
    EXPECT_EQ(loader.SurfaceList(),
              (std::vector<std::string>{"Alpha.png", "Opaque.png", "Photo.jpg", "Alpha.png", "Broken.png",
                                        "Missing.png", "Icon.png"}));
    // Six names: every one from the second on; then the three interface names.
    EXPECT_EQ(progress, (std::vector<int>{20, 40, 60, 80, 100, 50, 100}));

    // Alpha.png is 3 × 2, so its alpha plane holds alphas 100 to 105 row by row. Pixel (2, 1) is
    // stored blue, green, red in memory, which is why Bgrx takes 30, 20, 10.
    const SurfaceRecord* alpha = engine.FindSurface("Alpha.png");
    EXPECT_EQ(alpha->FileName, "Alpha.png");
    EXPECT_EQ(alpha->AlphaWidth, 3);
    EXPECT_EQ(alpha->Alpha, (std::vector<uint8_t>{100, 101, 102, 103, 104, 105}));
    EXPECT_EQ(GetPixel(engine, "Alpha.png", 2, 1), Bgrx(30, 20, 10));
    const SurfaceRecord* opaque = engine.FindSurface("Opaque.png");
    // A PNG without alpha still gets a full alpha plane of 255s. The JPEG gets none, which shows
    // as AlphaWidth -1.
    EXPECT_EQ(opaque->AlphaWidth, 2);
    EXPECT_EQ(opaque->Alpha, std::vector<uint8_t>(4, 255));
    EXPECT_EQ(engine.FindSurface("Photo.jpg")->AlphaWidth, -1);
}

TEST_F(PictureLoaderTest, PngWithoutAlphaTakesTintsAndJpegIsCopiedOpaque) {
    loader.LoadPictures({"Opaque.png", "Photo.jpg"}, *folder);
    engine.AddEmptySurface("MemoryBufer", 800, 600);
    engine.DrawWithAlphaChannel("Opaque.png", "MemoryBufer", 0, 0, 255, std::nullopt, Colour(255, 0, 0), 1);
    engine.DrawWithAlphaChannel("Photo.jpg", "MemoryBufer", 10, 0, 255, std::nullopt, Colour(255, 0, 0), 1);
    // The white PNG takes on the red colour passed to the draw and ends up with red 253 and no
    // green or blue. The JPEG, drawn from x 10, is checked by its low byte, blue, which stays near
    // white.
    EXPECT_EQ(GetPixel(engine, "MemoryBufer", 1, 1), Bgrx(0, 0, 253));
    EXPECT_GE(GetPixel(engine, "MemoryBufer", 11, 1) & 0xffu, 250u) << "the JPEG keeps its white";
}

TEST(ReportProgress, StepsOfOneTwentieth) {
    struct Case {
        size_t count;
        std::vector<int> expected;
    };
    // The expected lists match a step of count / 20 names, but at least one, skipping index 0.
    // Each value is i × 100 / (count − 1), rounded. For 45 names the step is 2: i = 2 gives 4.5 →
    // 5 and i = 44 gives 100. For 100 names the step is 5, and the last report, at i = 95, is 96,
    // so 100 never appears.
    const std::vector<Case> cases = {
        {0, {}},
        {1, {}},
        {2, {100}},
        {3, {50, 100}},
        {45, {5, 9, 14, 18, 23, 27, 32, 36, 41, 45, 50, 55, 59, 64, 68, 73, 77, 82, 86, 91, 95, 100}},
        {100, {5, 10, 15, 20, 25, 30, 35, 40, 45, 51, 56, 61, 66, 71, 76, 81, 86, 91, 96}},
    };
    for (const Case& c : cases) {
        std::vector<int> seen;
        const std::function<void(int)> progress = [&](int p) { seen.push_back(p); };
        for (size_t i = 0; i < c.count; ++i) ReportProgress(progress, i, c.count);
        EXPECT_EQ(seen, c.expected) << c.count << " names";
    }
}

TEST_F(PictureLoaderTest, ReloadAllRestoresEverySurfaceInTheNewFormat) {
    ScratchDir dir;
    dir.Write("Disk.png", EncodePng(Picture(2, 1, 255, 0, 0, 255)));
    loader.LoadPictures({"Alpha.png", "Photo.jpg"}, *folder);
    ASSERT_TRUE(loader.LoadPngFromFile("Disk.png", (dir.path / "Disk.png").string()));
    engine.AddEmptySurface("MemoryBufer", 40, 30);
    engine.CreateAlphaChannel("MemoryBufer", 7);

    // Changing the format drops the pixels of loaded pictures. ReloadAll must rebuild them from
    // the folder, from the disk file, and the empty buffer, keeping its size and alpha.
    engine.ChangeFormat(test::Format565());
    EXPECT_FALSE(engine.FindSurface("Alpha.png")->HasPixels());
    loader.ReloadAll(*folder, {"Photo.jpg"});
    for (const auto& record : engine.Surfaces()) EXPECT_TRUE(record->HasPixels()) << record->Name;
    EXPECT_EQ(engine.Surfaces().size(), 4u);
    // Colour (10, 20, 30) in 5-6-5 is 10 >> 3 = 1, 20 >> 2 = 5, 30 >> 3 = 3. Disk red 255 becomes
    // 31.
    EXPECT_EQ(GetPixel(engine, "Alpha.png", 0, 0), test::Rgb565(1, 5, 3));
    EXPECT_EQ(GetPixel(engine, "Disk.png", 1, 0), test::Rgb565(31, 0, 0));
    EXPECT_EQ(engine.GetSurfaceSize("MemoryBufer"), (SurfaceSize{40, 30}));
    EXPECT_EQ(engine.FindSurface("MemoryBufer")->Alpha[0], 7);
}

TEST(PictureLoader, FolderLoadingTakesPngAndJpgFiles) {
    ScratchDir dir;
    dir.Write("one.png", EncodePng(Picture(1, 1, 1, 1, 1, 1)));
    dir.Write("two.jpg", EncodeJpeg(Picture(1, 1, 1, 1, 1, 1), 90));
    dir.Write("notes.txt", Bytes("hello"));
    dir.Write("fake.png", Bytes("not a picture"));
    SurfaceEngine engine(test::Format32(), 800, 600);
    // The text file is ignored and fake.png fails to decode, leaving only the two real pictures.
    PictureLoader(engine).LoadFolder(dir.path.string());
    EXPECT_EQ(engine.Surfaces().size(), 2u);
    EXPECT_GE(engine.IndexOfSurface("one.png"), 0);
    EXPECT_GE(engine.IndexOfSurface("two.jpg"), 0);
}

TEST(PictureLoader, ShadersComeFromShaderPngEntries) {
    auto folder = FileFolder::CreateEmpty("unused.zxc");
    RgbaImage blur = Picture(3, 3, 128, 128, 0, 255);
    folder->AddFile("ShaderBlur.png", 2, EncodePng(blur));
    folder->AddFile("Blur.png", 2, EncodePng(blur));
    folder->AddFile("ShaderBad.png", 2, Bytes("broken"));
    SurfaceEngine engine(test::Format32(), 800, 600);
    engine.LoadAllShadersFromFolder(*folder);
    EXPECT_EQ(engine.IndexOfShader("ShaderBlur.png"), 0);
    EXPECT_EQ(engine.IndexOfShader("Blur.png"), -1);
    EXPECT_EQ(engine.IndexOfShader("ShaderBad.png"), -1);
    // Kernels are stored nine per picture pixel, so index 4 × 9 + 4 is the centre weight of the
    // centre pixel. Red and green 128 with blue 0 give every weight 28, as in the kernel test.
    EXPECT_EQ(engine.FindShader("ShaderBlur.png")->Kernels[4 * 9 + 4], 28);
}

TEST(BitmapCache, RoundTripInBothFormatsAndRefusesMismatches) {
    ScratchDir dir;
    const std::string path = (dir.path / "cache.bmp").string();
    for (const SurfPixelFormat& format : {test::Format32(), test::Format565()}) {
        SurfaceEngine engine(format, 800, 600);
        engine.AddEmptySurface("gen", 5, 3);
        // The loop gives each of the 15 pixels a different colour, so a shifted or flipped row
        // would show up as a mismatch.
        for (int i = 0; i < 15; ++i) {
            test::SetPixel(engine, "gen", i % 5, i / 5,
                           format.FromRgb(static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 8), 200));
        }
        ASSERT_TRUE(engine.SaveSurfaceToFile("gen", path));
        engine.AddEmptySurface("copy", 5, 3);
        ASSERT_TRUE(engine.LoadSurfaceFromFile("copy", path));
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(GetPixel(engine, "copy", i % 5, i / 5), GetPixel(engine, "gen", i % 5, i / 5)) << format.Name();
        }
        engine.AddEmptySurface("other", 4, 3);
        // A cache whose size differs from the surface's is refused, and the target surface is left
        // as it was, still zero.
        EXPECT_FALSE(engine.LoadSurfaceFromFile("other", path));
        EXPECT_EQ(GetPixel(engine, "other", 0, 0), 0u);
        EXPECT_FALSE(engine.LoadSurfaceFromFile("copy", path + ".missing"));
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The file holds a 54-byte header plus 3 rows of 5 × 3 = 15 bytes, each padded to 16 for
    // four-byte row alignment. The last file written comes from the 5-6-5 pass, yet it is still
    // 24-bit.
    ASSERT_EQ(bytes.size(), 54u + 16u * 3u);
    // Cuts at empty, mid-header, header-only and one byte short must each raise GameError instead
    // of reading past the buffer.
    for (size_t cut : {size_t{0}, size_t{20}, size_t{54}, bytes.size() - 1}) {
        EXPECT_THROW(DecodeBmp24(bytes.data(), cut), GameError) << cut;
    }
}

}  // namespace
}  // namespace gw
