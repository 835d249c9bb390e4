// The picture set as the game needs it: every name it looks up exists with a usable size,
// opaque backgrounds are marked for JPEG, the output repeats exactly, and the pixel
// conversion from Cairo keeps colours true.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/gwdata/piece_catalog.h"
#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/picture_catalog.h"
#include "tools/gwdata/scene_plan.h"
#include "shipped_scenes.h"

namespace gwdata {
namespace {

const std::vector<Picture>& AllPictures() {
  static const std::vector<Picture> pictures = DrawAllPictures(ShippedScenes());
  return pictures;
}

const Picture* Find(const std::string& name) {
  for (const Picture& p : AllPictures()) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

uint8_t AlphaAt(const gw::RgbaImage& img, int x, int y) {
  return img.pixels[static_cast<size_t>((y * img.width + x) * 4 + 3)];
}

TEST(PictureCatalog, HasEveryPictureTheGameLooksUp) {
  std::vector<std::string> names = {
      "FishStar.png", "FishStar_1.png", "FishStar_2.png", "FishBomb.png", "CubicPlate0.png",
      "CubicPlate1.png", "CubicPlate2.png", "CubicOreol.png", "ShadowOreol.png",
      "CubicColor2.png", "CubicPlateColor1.png", "CubicPlateColor2.png", "HelpShadowLine1.png",
      "HelpShadowLine2.png", "HelpShadowLine3.png", "HelpShadowLine4.png", "GamePlay_Top.png",
      "GamePlay_Left.png", "GamePlay_Right.png", "GamePlay_Bottom.png", "Stack.png",
      "DropSection.png", "GProgress.png", "GProgressGreen.png", "GProgressRed.png",
      "BonusSignFlake.png", "BonusSignSun.png", "BonusSignWater.png", "BonusSignBoom.png",
      "map.jpg", "MapPoint.png", "MapPointDone.png", "MapPointNow.png", "FishStar_1s.png",
      "FishStar_2s.png", "CubicPlateColor1s.png", "CubicPlateColor2s.png"};
  for (const std::string& type : AllTypeNames()) {
    for (const char* suffix : {".png", "_1.png", "_2.png", "_1s.png", "_2s.png"}) names.push_back(type + suffix);
  }
  for (const ScenePlan& plan : ShippedScenes()) {
    names.push_back(plan.backPicture);
    for (const PlanLevel& level : plan.levels) {
      for (const PlanPicture& part : level.pictures) names.push_back(part.name);
    }
  }
  std::set<std::string> seen;
  for (const Picture& p : AllPictures()) {
    EXPECT_TRUE(seen.insert(p.name).second) << "drawn twice: " << p.name;
    EXPECT_GT(p.image.width, 0) << p.name;
    EXPECT_EQ(p.image.pixels.size(), static_cast<size_t>(p.image.width * p.image.height * 4));
  }
  for (const std::string& name : names) EXPECT_TRUE(seen.count(name)) << "missing: " << name;
}

TEST(PictureCatalog, SizesThePositionsOfTheScreenNeed) {
  struct Size {
    const char* name;
    int width, height;
  };
  const Size sizes[] = {{"GamePlay_Top.png", 800, 30},  {"GamePlay_Left.png", 5, 565},
                        {"GamePlay_Right.png", 5, 565}, {"GamePlay_Bottom.png", 800, 5},
                        {"DropSection.png", 120, 95},   {"GProgress.png", 10, 42},
                        {"GProgressGreen.png", 10, 6},  {"GProgressRed.png", 10, 6},
                        {"map.jpg", 800, 600}};
  for (const Size& s : sizes) {
    const Picture* p = Find(s.name);
    ASSERT_NE(p, nullptr) << s.name;
    EXPECT_EQ(p->image.width, s.width) << s.name;
    EXPECT_EQ(p->image.height, s.height) << s.name;
  }
  const Picture* stack = Find("Stack.png");
  ASSERT_NE(stack, nullptr);
  EXPECT_LE(stack->image.width, 341);
  EXPECT_LE(stack->image.height, 409);
  for (const ScenePlan& plan : ShippedScenes()) {
    const Picture* back = Find(plan.backPicture);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->image.width, plan.backWidth);
    EXPECT_EQ(back->image.height, plan.backHeight);
    for (const PlanLevel& level : plan.levels) {
      for (const PlanPicture& part : level.pictures) {
        const Picture* p = Find(part.name);
        ASSERT_NE(p, nullptr) << part.name;
        EXPECT_EQ(p->image.width, part.width) << part.name;
        EXPECT_EQ(p->image.height, part.height) << part.name;
      }
    }
  }
}

TEST(PictureCatalog, QueueHitMaskIsOpaqueWhereAPieceShows) {
  // The queue reads the alpha of "3.png" over 46 x 50 pixels at each slot.
  const Picture* mask = Find("3.png");
  ASSERT_NE(mask, nullptr);
  ASSERT_GE(mask->image.width, 46);
  ASSERT_GE(mask->image.height, 50);
  EXPECT_EQ(AlphaAt(mask->image, 27, 22), 255);  // the middle of the tile
  EXPECT_EQ(AlphaAt(mask->image, 27, 44), 255);  // its front side
  EXPECT_EQ(AlphaAt(mask->image, 1, 1), 0);      // beyond the rhombus
  EXPECT_EQ(AlphaAt(mask->image, 45, 49), 0);
}

TEST(PictureCatalog, OnlyFullyOpaquePicturesAreMarkedForJpeg) {
  int opaque = 0;
  for (const Picture& p : AllPictures()) {
    if (!p.opaque) continue;
    ++opaque;
    bool allOpaque = true;
    for (size_t k = 3; k < p.image.pixels.size(); k += 4) allOpaque = allOpaque && p.image.pixels[k] == 255;
    EXPECT_TRUE(allOpaque) << p.name;
    EXPECT_EQ(p.name.substr(p.name.size() - 4), ".jpg") << p.name;
  }
  EXPECT_EQ(opaque, 2 + static_cast<int>(ShippedScenes().size()));  // the map, the title and the panoramas
}

TEST(PictureCatalog, DrawingTwiceGivesIdenticalPixels) {
  const std::vector<Picture> again = DrawAllPictures(ShippedScenes());
  ASSERT_EQ(again.size(), AllPictures().size());
  for (size_t k = 0; k < again.size(); ++k) {
    EXPECT_EQ(again[k].name, AllPictures()[k].name);
    EXPECT_TRUE(again[k].image.pixels == AllPictures()[k].image.pixels) << again[k].name;
  }
}

TEST(PictureCatalog, CanvasGivesStraightAlpha) {
  struct Case {
    double r, g, b, a;
    uint8_t expect[4];
  };
  const Case cases[] = {{1, 0.5, 0, 1, {255, 128, 0, 255}},
                        {1, 0.5, 0, 0.5, {255, 128, 0, 128}},
                        {0.2, 0.4, 1, 0.25, {51, 102, 255, 64}},
                        {1, 1, 1, 0, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    Canvas canvas(2, 1);
    cairo_set_source_rgba(canvas.cr(), c.r, c.g, c.b, c.a);
    cairo_paint(canvas.cr());
    const gw::RgbaImage img = canvas.ToImage();
    for (size_t ch = 0; ch < 4; ++ch) {
      // Cairo keeps premultiplied 8-bit values, so faint pixels lose a little precision.
      EXPECT_NEAR(img.pixels[ch], c.expect[ch], 4) << "channel " << ch << " alpha " << c.a;
    }
  }
}

TEST(PictureCatalog, EmptyPixelsBesideAShapeCarryItsColour) {
  // The colour is stored as JPEG apart from the alpha mask; black under the transparent
  // border would smear into the shape's edge.
  Canvas canvas(40, 20);
  cairo_rectangle(canvas.cr(), 2, 2, 6, 6);
  cairo_set_source_rgb(canvas.cr(), 0.2, 0.6, 1.0);
  cairo_fill(canvas.cr());
  const gw::RgbaImage img = canvas.ToImage();
  auto px = [&](int x, int y, int c) { return img.pixels[static_cast<size_t>((y * 40 + x) * 4 + c)]; };
  for (const auto& [x, y] : {std::pair{9, 4}, std::pair{5, 12}, std::pair{14, 5}}) {
    EXPECT_EQ(px(x, y, 3), 0);
    EXPECT_NEAR(px(x, y, 0), 51, 2) << x << "," << y;
    EXPECT_NEAR(px(x, y, 1), 153, 2) << x << "," << y;
    EXPECT_NEAR(px(x, y, 2), 255, 2) << x << "," << y;
  }
  EXPECT_EQ(px(5, 5, 3), 255);
}

// The game anchors a hint bubble at the point it shows with the tip of its tail, so the tail
// must end on that pixel and nothing may lie beyond it.
TEST(PictureCatalog, HintBubblesPointWithTheirTailTip) {
  const struct {
    const char* name;
    int x, y;     // the anchor
    int dx, dy;   // the way out of the bubble past the tip
  } bubbles[] = {
      {"HintWindowLeftTop.png", 93, 1, 0, -1},  {"HintWindowRightTop.png", 168, 1, 1, -1},
      {"HintWindowLeft.png", 92, 165, 0, 1},    {"HintWindowRight.png", 169, 165, 1, 1},
      {"HintBubble.png", 169, 165, 1, 1},       {"WarnBubble.png", 169, 165, 1, 1},
  };
  for (const auto& b : bubbles) {
    const Picture* p = Find(b.name);
    ASSERT_NE(p, nullptr) << b.name;
    const gw::RgbaImage& img = p->image;
    ASSERT_EQ(img.width, 180);
    ASSERT_EQ(img.height, 170);
    auto alpha = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
      return static_cast<int>(img.pixels[static_cast<size_t>((y * img.width + x) * 4 + 3)]);
    };
    EXPECT_GT(alpha(b.x, b.y), 100) << b.name;
    EXPECT_LT(alpha(b.x + 4 * b.dx, b.y + 4 * b.dy), 40) << b.name;
  }
}

// The start-up loads the pictures in the catalogue's order and shows the loading screen once
// its pictures are in, so they come first.
TEST(PictureCatalog, TheLoadingScreenComesFirst) {
  ASSERT_GE(AllPictures().size(), 3u);
  EXPECT_EQ(AllPictures()[0].name, "TitleBack.jpg");
  EXPECT_EQ(AllPictures()[1].name, "ProgressBack.png");
  EXPECT_EQ(AllPictures()[2].name, "ProgressPiece.png");
}

// Buttons come in three states of one size each, so a label never jumps when pointed at.
TEST(PictureCatalog, ButtonStatesShareTheirSize) {
  for (const char* base : {"Button110", "Button150", "Button200", "BarButton"}) {
    const Picture* normal = Find(std::string(base) + ".png");
    ASSERT_NE(normal, nullptr) << base;
    for (const char* state : {"Over", "Down"}) {
      const Picture* other = Find(std::string(base) + state + ".png");
      ASSERT_NE(other, nullptr) << base << state;
      EXPECT_EQ(other->image.width, normal->image.width);
      EXPECT_EQ(other->image.height, normal->image.height);
    }
  }
}

}  // namespace
}  // namespace gwdata
