#pragma once
// The generated game archive installed into a temporary folder, as the game's first start does,
// and the surface engine's back buffer read back as a picture: for tests that draw with the
// game's real fonts and pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "assets/codec/image.h"
#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "assets/graphics_installer.h"
#include "gfx/graphic_host.h"
#include "gfx/surface_engine.h"

namespace gw {

// Installing takes seconds, so each suite installs once and every test opens the result.
class InstalledDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path compact = std::filesystem::path(GW_TEST_DATA_DIR) / "game.zxc";
        if (!std::filesystem::exists(compact)) {
            return;
        }
        const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        InstalledDir() = std::filesystem::temp_directory_path() /
                         ("gw_" + std::string(suite->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(InstalledDir());
        GraphicsInstaller installer(90);
        installer.Jobs.push_back("Source=\"" + compact.string() + "\" Dest=\"" + Installed() + "\"");
        installer.Run();
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(InstalledDir(), ec);
        InstalledDir().clear();
    }
    void SetUp() override {
        if (InstalledDir().empty()) {
            GTEST_SKIP() << "no generated data";
        }
        folder_ = std::make_unique<FileFolder>(Installed());
    }
    void TearDown() override { folder_.reset(); }

    static std::filesystem::path& InstalledDir() {
        static std::filesystem::path dir;
        return dir;
    }
    static std::string Installed() { return (InstalledDir() / "game.zxc").string(); }

    std::unique_ptr<FileFolder> folder_;
};

// The back buffer as RGBA (32-bit surfaces hold blue, green, red bytes).
inline RgbaImage BackBufferImage(const SurfaceEngine& surfaces) {
    const SurfaceRecord& buffer = *surfaces.FindSurface(GraphicHost::kBackBuffer);
    RgbaImage image;
    image.width = buffer.Width;
    image.height = buffer.Height;
    image.pixels.resize(static_cast<size_t>(image.width * image.height) * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* s = buffer.Row(y) + x * 4;
            uint8_t* d = &image.pixels[static_cast<size_t>(y * image.width + x) * 4];
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
            d[3] = 255;
        }
    }
    return image;
}

inline void SavePng(const RgbaImage& image, const std::filesystem::path& path) {
    const std::vector<uint8_t> png = EncodePng(image);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace gw
