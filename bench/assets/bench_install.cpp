// Installing the distributed archive on the first start: the real game data when it has been
// built (GW_TEST_DATA_DIR/game.zxc), else a synthetic archive of similar content.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/codec/image.h"
#include "assets/codec/jpeg_codec.h"
#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "assets/picture_ops.h"
#include "assets/graphics_installer.h"

namespace {

// The process id in the name keeps two benchmark processes running at once from writing over each
// other's archives in the shared temp directory.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("gw_bench_" + std::to_string(::getpid()) + "_" + name)).string();
}

// Builds a width x height RGBA picture in row-major order, four bytes per pixel. Red rises from
// left to right, green from top to bottom, and blue is seed * 37 cut to a byte. Alpha is 255
// inside the ellipse inscribed in the picture and 0 outside it.
gw::RgbaImage Sprite(int width, int height, int seed) {
    gw::RgbaImage image;
    image.width = width;
    image.height = height;
    image.hasAlpha = true;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 2;
            const int dy = y - height / 2;
            // The ellipse test dx²/(w/2)² + dy²/(h/2)² < 1 is multiplied out to avoid division.
            // For 64 x 48, the bound is 4096 * 2304 / 4 = 2359296. The centre gives 0 and is
            // inside. The corner (0,0) has dx = -32 and dy = -24, giving 1024 * 2304 + 576 * 4096
            // = 4718592, so it is outside.
            const bool inside = dx * dx * height * height + dy * dy * width * width < width * width * height * height / 4;
            image.pixels.insert(image.pixels.end(),
                                {static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height),
                                 static_cast<uint8_t>(seed * 37), static_cast<uint8_t>(inside ? 255 : 0)});
        }
    }
    return image;
}

// Pieces, cat frames and panels as colour + mask, backgrounds as plain JPEG, a few scripts,
// interface and level text: about the mix of the game's own archive.
std::string MakeSyntheticArchive() {
    const std::string path = TempPath("synthetic.zxc");
    auto folder = gw::FileFolder::CreateEmpty(path);
    for (int i = 0; i < 120; ++i) {
        // Every third sprite is 160 x 120 and the rest are 64 x 48. Each sprite is stored twice:
        // as a JPEG of its colour at quality 90, and as a PNG turned into a mask.
        const gw::RgbaImage sprite = Sprite(i % 3 == 0 ? 160 : 64, i % 3 == 0 ? 120 : 48, i);
        const std::string base = "pic" + std::to_string(i);
        folder->AddFile(base + "._JPG", 2, gw::EncodeJpeg(sprite, 90));
        folder->AddFile(base + "._PNG", 2, gw::PngToMask(gw::EncodePng(sprite)));
    }
    for (int i = 0; i < 6; ++i) {
        gw::RgbaImage back = Sprite(800, 600, i);
        // Clearing hasAlpha makes the backgrounds plain opaque pictures, like the game's JPEG
        // scenes.
        back.hasAlpha = false;
        folder->AddFile("scene" + std::to_string(i) + ".jpg", 2, gw::EncodeJpeg(back, 90));
    }
    for (int i = 0; i < 10; ++i) {
        // Each script shades the matching picture by a hue of i * 20 and flips it, with CRLF line
        // ends.
        const std::string script = "<AutoImage name=\"shade" + std::to_string(i) +
                                   "\" autosize=\"true\">\r\n<AddImage name=\"pic" + std::to_string(i) +
                                   ".PNG\"/>\r\n<ImageHueChange hue=\"" + std::to_string(i * 20) +
                                   "\"/>\r\n<FlipImageHorizontal/>\r\n</AutoImage>\r\n";
        folder->AddFile("shade" + std::to_string(i) + "._aim", 1, std::vector<uint8_t>(script.begin(), script.end()));
    }
    for (int i = 0; i < 40; ++i) {
        // Level text is stood in for by 4000 'x' bytes per file; only its size matters to the
        // installer.
        folder->AddFile("level" + std::to_string(i) + ".xml", 0, std::vector<uint8_t>(4000, 'x'));
    }
    // The archive must be saved before its path is handed to the installer, which opens it from
    // disk.
    folder->Save();
    return path;
}

void BM_InstallArchive(benchmark::State& state) {
    const std::string real = std::string(GW_TEST_DATA_DIR) + "/game.zxc";
    const bool useReal = std::filesystem::exists(real);
    const std::string source = useReal ? real : MakeSyntheticArchive();
    const std::string dest = TempPath("installed.zxc");
    state.SetLabel(useReal ? "game.zxc" : "synthetic archive");
    // Each iteration builds a fresh installer, so no state carries over from the previous
    // conversion.
    for (auto _ : state) {
        gw::GraphicsInstaller installer(90);
        installer.ConvertArchive(source, dest);
        // The output is deleted with the timer paused, so only the conversion is measured and each
        // iteration writes a new file.
        state.PauseTiming();
        std::remove(dest.c_str());
        state.ResumeTiming();
    }
    // The size is read before the synthetic source is deleted just below.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(source));
    if (!useReal) {
        std::remove(source.c_str());
    }
}
// The count is fixed at three because each iteration converts a whole archive and takes far too
// long for the library's automatic iteration count.
BENCHMARK(BM_InstallArchive)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
