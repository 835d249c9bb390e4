// The emblem: the same picture at every icon size, the gull and the piece both there at the
// smallest, a clear outline against the transparent corners, and an SVG made of vectors.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "tools/gwdata/pictures/emblem.h"

namespace gwdata {
namespace {

struct Pixel {
  int r, g, b, a;
};

Pixel At(const gw::RgbaImage& img, double fx, double fy) {
  const int x = static_cast<int>(fx * img.width);
  const int y = static_cast<int>(fy * img.height);
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
  return {img.pixels[at], img.pixels[at + 1], img.pixels[at + 2], img.pixels[at + 3]};
}

bool White(Pixel p) { return p.a == 255 && p.r > 200 && p.g > 200 && p.b > 200; }

TEST(Emblem, EverySizeShowsTheGullOverThePiece) {
  for (int size : kEmblemSizes) {
    const gw::RgbaImage img = EmblemPicture(size);
    ASSERT_EQ(img.width, size);
    ASSERT_EQ(img.height, size);
    // Transparent corners, so the desktop's own background shows around the emblem.
    for (auto [x, y] : {std::pair{0.01, 0.01}, {0.99, 0.01}, {0.01, 0.99}, {0.99, 0.99}}) {
      EXPECT_EQ(At(img, x, y).a, 0) << size << " at " << x << "," << y;
    }
    // The gull's wings, white, either side of its body.
    EXPECT_TRUE(White(At(img, 0.34, 0.26))) << size;
    EXPECT_TRUE(White(At(img, 0.66, 0.26))) << size;
    // Between the wings the sky disc shows, blue.
    const Pixel sky = At(img, 0.5, 0.18);
    EXPECT_GT(sky.b, sky.r + 40) << size;
    // The piece's sand face at its left corner region, warm and opaque.
    const Pixel sand = At(img, 0.2, 0.7);
    EXPECT_EQ(sand.a, 255) << size;
    EXPECT_GT(sand.r, sand.b + 30) << size;
  }
}

// Cairo numbers the SVG's clips and gradients from a counter that lives as long as the process;
// gwdata writes one SVG per run, so only that numbering may differ within one test process.
std::string WithoutIdNumbers(const std::string& svg) {
  return std::regex_replace(svg, std::regex(R"(([a-z]+)\d+)"), "$1");
}

TEST(Emblem, RepeatsExactly) {
  EXPECT_EQ(EmblemPicture(48).pixels, EmblemPicture(48).pixels);
  EXPECT_EQ(WithoutIdNumbers(EmblemSvg()), WithoutIdNumbers(EmblemSvg()));
}

TEST(Emblem, SvgIsAVectorDocumentOfTheDesignSize) {
  const std::string svg = EmblemSvg();
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("width=\"256px\" height=\"256px\""), std::string::npos);
  EXPECT_NE(svg.find("<path"), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos) << "a raster fallback would blur when scaled";
}

TEST(Emblem, FilesForTheDataFolder) {
  std::set<std::string> names;
  for (const DataEntry& file : EmblemFiles()) {
    EXPECT_FALSE(file.bytes.empty()) << file.name;
    names.insert(file.name);
  }
  EXPECT_EQ(names, (std::set<std::string>{"icons/gullwake-48.png", "icons/gullwake-64.png", "icons/gullwake-128.png",
                                          "icons/gullwake-256.png", "icons/gullwake.svg"}));
}

}  // namespace
}  // namespace gwdata
