// The colour symbols: every coloured piece and bonus plate has a picture with its colour's
// symbol, and the yellow and green symbols have different shapes, so they still tell apart
// when the colours do not (checked through the deuteranopia simulation).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tools/gwdata/piece_catalog.h"
#include "tools/gwdata/pictures/colour_vision.h"
#include "tools/gwdata/pictures/picture_catalog.h"
#include "shipped_scenes.h"

namespace gwdata {
namespace {

const std::map<std::string, gw::RgbaImage>& Pictures() {
  static const std::map<std::string, gw::RgbaImage> pictures = [] {
    std::map<std::string, gw::RgbaImage> out;
    for (Picture& p : DrawAllPictures(ShippedScenes())) out[p.name] = std::move(p.image);
    return out;
  }();
  return pictures;
}

// Brightness as a person with deuteranopia sees the pixel over black.
int SeenLevel(const gw::RgbaImage& img, size_t i) {
  const uint8_t* px = &img.pixels[i * 4];
  const Rgb8 seen = SeenWithDeuteranopia({px[0], px[1], px[2]});
  return (seen.r * 3 + seen.g * 6 + seen.b) * px[3] / 2550;
}

// The pixels where the symbol picture differs visibly from the plain coloured picture.
std::vector<bool> SymbolMask(const std::string& base, const std::string& colour) {
  const gw::RgbaImage& plain = Pictures().at(base + colour + ".png");
  const gw::RgbaImage& marked = Pictures().at(base + colour + "s.png");
  EXPECT_EQ(plain.width, marked.width) << base;
  EXPECT_EQ(plain.height, marked.height) << base;
  std::vector<bool> mask(plain.pixels.size() / 4);
  for (size_t i = 0; i < mask.size() && i * 4 < marked.pixels.size(); ++i) {
    mask[i] = std::abs(SeenLevel(plain, i) - SeenLevel(marked, i)) > 40;
  }
  return mask;
}

TEST(ColourSymbols, YellowAndGreenCarryDifferentShapesOnEveryPiece) {
  std::vector<std::string> bases = {"FishStar_", "CubicPlateColor"};
  for (const std::string& type : AllTypeNames()) bases.push_back(type + "_");
  for (const std::string& base : bases) {
    const std::vector<bool> sun = SymbolMask(base, "1");
    const std::vector<bool> leaf = SymbolMask(base, "2");
    int sunPixels = 0;
    int differing = 0;
    for (size_t i = 0; i < sun.size() && i < leaf.size(); ++i) {
      sunPixels += sun[i] ? 1 : 0;
      differing += sun[i] != leaf[i] ? 1 : 0;
    }
    EXPECT_GE(sunPixels, 40) << base << ": the symbol is too faint to see";
    EXPECT_GE(differing, 25) << base << ": the two symbols have the same shape";
  }
}

TEST(ColourVision, GreysStayAsTheyAreAndRedMeetsGreen) {
  for (const uint8_t v : {0, 64, 128, 200, 255}) {
    const Rgb8 seen = SeenWithDeuteranopia({v, v, v});
    EXPECT_NEAR(seen.r, v, 1);
    EXPECT_NEAR(seen.g, v, 1);
    EXPECT_NEAR(seen.b, v, 1);
  }
  // A red and a green of one brightness become two yellowish browns close to each other.
  const Rgb8 red = SeenWithDeuteranopia({200, 90, 40});
  const Rgb8 green = SeenWithDeuteranopia({120, 150, 40});
  EXPECT_LT(std::abs(red.r - green.r) + std::abs(red.g - green.g) + std::abs(red.b - green.b), 40);
}

}  // namespace
}  // namespace gwdata
