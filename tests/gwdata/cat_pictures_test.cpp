// The cat's frame strips as the game plays them: each effect file names its strip with the
// frame count and frames per row the strip was drawn with, steps through every frame, loops
// or ends as the cat's animation switch expects; every frame shows the whole cat; reactions
// end on the idle pose they cross-fade into; the power icons sit inside the thought bubble.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/random_source.h"
#include "fx/particle.h"
#include "fx/particle_effect.h"
#include "fx/particle_look.h"
#include "tools/gwdata/pictures/cat_drawing.h"
#include "tools/gwdata/pictures/cat_mind_pictures.h"
#include "tools/gwdata/pictures/cat_pictures.h"

namespace gwdata {
namespace {

const std::vector<Picture>& Strips() {
  static const std::vector<Picture> pictures = DrawCatPictures();
  return pictures;
}

std::string EffectText(const std::string& file) {
  std::ifstream in(std::string(GW_SOURCE_DIR "/content/archive/effects/") + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

uint8_t AlphaAt(const gw::RgbaImage& img, int x, int y) {
  return img.pixels[static_cast<size_t>((y * img.width + x) * 4 + 3)];
}

// The frame the effect shows `ms` after it started.
int FrameAt(gw::ParticleEffect& effect, uint32_t ms) {
  effect.Update(1000 + ms);
  const gw::ParticleSystem& system = *effect.Systems().At(0);
  return gw::ReadParticleLook(system.ParticleAt(0), false).frame;
}

bool IsReaction(const CatStrip& strip) {
  return std::string(strip.picture) != "cat_idle1.png" && std::string(strip.picture) != "cat_walking1.png";
}

TEST(CatStrips, EffectFilesPlayEveryFrameOfTheirStrip) {
  ASSERT_EQ(Strips().size(), CatStrips().size());
  for (size_t k = 0; k < CatStrips().size(); ++k) {
    const CatStrip& strip = CatStrips()[k];
    SCOPED_TRACE(strip.effectFile);
    gw::RandomSource random;
    gw::ParticleEffect effect(random);
    effect.LoadFromText(EffectText(strip.effectFile), strip.effectFile);
    ASSERT_EQ(effect.Systems().Count(), 1);
    const gw::ParticleSystem& system = *effect.Systems().At(0);
    EXPECT_EQ(system.Resource, strip.picture);
    EXPECT_EQ(system.FrameCount, strip.frames);
    effect.Start(1000);
    effect.Init();
    const int perLine = system.Template().ParamIndex("FramePerLine");
    ASSERT_GE(perLine, 0);
    EXPECT_EQ(std::lround(system.ParticleAt(0).ValueOf(perLine).x), strip.perRow);

    // The picture holds exactly the grid the painter cuts it into.
    const gw::RgbaImage& image = Strips()[k].image;
    EXPECT_EQ(Strips()[k].name, strip.picture);
    const gw::FrameGrid grid = gw::FrameGrid::Of(image.width, image.height, strip.frames, strip.perRow);
    EXPECT_EQ(grid.frameWidth, CatFrameSize::kWidth);
    EXPECT_EQ(grid.frameHeight, CatFrameSize::kHeight);

    for (int f = 0; f < strip.frames; ++f) {
      EXPECT_EQ(FrameAt(effect, f * kCatFrameMs + kCatFrameMs / 2), f) << "frame " << f;
    }
    const uint32_t length = static_cast<uint32_t>(strip.frames * kCatFrameMs);
    if (IsReaction(strip)) {
      // The switch back to idle comes 500 ms before the end; the effect then ends on its last frame.
      EXPECT_EQ(effect.Lifetime, static_cast<int32_t>(length));
      EXPECT_EQ(FrameAt(effect, length - 1), strip.frames - 1);
      EXPECT_FALSE(effect.Finished());
      EXPECT_EQ(FrameAt(effect, length), strip.frames - 1);
      EXPECT_TRUE(effect.Finished());
    } else {
      // Idle and walking never finish on their own: they loop.
      EXPECT_EQ(FrameAt(effect, length + kCatFrameMs / 2), 0);
      EXPECT_EQ(FrameAt(effect, 20 * length), 0);
      EXPECT_FALSE(effect.Finished());
    }
  }
}

TEST(CatStrips, EveryFrameShowsTheWholeCat) {
  for (size_t k = 0; k < CatStrips().size(); ++k) {
    const CatStrip& strip = CatStrips()[k];
    const gw::RgbaImage& image = Strips()[k].image;
    for (int f = 0; f < strip.frames; ++f) {
      const int x0 = (f % strip.perRow) * CatFrameSize::kWidth;
      const int y0 = (f / strip.perRow) * CatFrameSize::kHeight;
      int solid = 0;
      int onBorder = 0;
      for (int y = 0; y < CatFrameSize::kHeight; ++y) {
        for (int x = 0; x < CatFrameSize::kWidth; ++x) {
          const bool opaque = AlphaAt(image, x0 + x, y0 + y) > 128;
          solid += opaque ? 1 : 0;
          const bool border = x == 0 || y == 0 || x == CatFrameSize::kWidth - 1 || y == CatFrameSize::kHeight - 1;
          onBorder += opaque && border ? 1 : 0;
        }
      }
      // A cat of about 70 x 110 pixels on its bollard, nothing cut off at the frame's edge.
      EXPECT_GT(solid, 5000) << strip.picture << " frame " << f;
      EXPECT_EQ(onBorder, 0) << strip.picture << " frame " << f;
    }
  }
}

// Mean difference of two frames as seen over a background: colours weighted by their alpha
// (the colour of a clear pixel is invisible).
double MeanDifference(const gw::RgbaImage& a, int ax, int ay, const gw::RgbaImage& b, int bx, int by) {
  double sum = 0;
  for (int y = 0; y < CatFrameSize::kHeight; ++y) {
    for (int x = 0; x < CatFrameSize::kWidth; ++x) {
      const uint8_t* p = &a.pixels[static_cast<size_t>(((ay + y) * a.width + ax + x) * 4)];
      const uint8_t* q = &b.pixels[static_cast<size_t>(((by + y) * b.width + bx + x) * 4)];
      for (int c = 0; c < 3; ++c) sum += std::abs(p[c] * p[3] - q[c] * q[3]) / 255.0;
      sum += std::abs(p[3] - q[3]);
    }
  }
  return sum / (CatFrameSize::kWidth * CatFrameSize::kHeight * 4);
}

TEST(CatStrips, ReactionsSettleOnTheIdlePoseBeforeTheCrossFade) {
  const gw::RgbaImage& idle = Strips()[0].image;
  for (size_t k = 0; k < CatStrips().size(); ++k) {
    const CatStrip& strip = CatStrips()[k];
    if (!IsReaction(strip)) continue;
    const int settled = (strip.frames * kCatFrameMs - 500) / kCatFrameMs;
    for (int f = settled; f < strip.frames; ++f) {
      const int x0 = (f % strip.perRow) * CatFrameSize::kWidth;
      const int y0 = (f / strip.perRow) * CatFrameSize::kHeight;
      EXPECT_LT(MeanDifference(Strips()[k].image, x0, y0, idle, 0, 0), 0.5) << strip.picture << " frame " << f;
    }
  }
}

TEST(CatMind, IconsSitInsideTheBubble) {
  const std::vector<Picture> pictures = DrawCatMindPictures();
  ASSERT_EQ(pictures.size(), 7u);
  const gw::RgbaImage& bubble = pictures[0].image;
  EXPECT_EQ(pictures[0].name, "CatMind.png");
  EXPECT_EQ(bubble.width, 85);
  EXPECT_EQ(bubble.height, 90);
  // The game centres the icon at (41, 28) of the bubble.
  const int left = 41 - kCatMindIconSize / 2;
  const int top = 28 - kCatMindIconSize / 2;
  for (size_t k = 1; k < pictures.size(); ++k) {
    const gw::RgbaImage& icon = pictures[k].image;
    int solid = 0;
    int outside = 0;
    for (int y = 0; y < icon.height; ++y) {
      for (int x = 0; x < icon.width; ++x) {
        if (AlphaAt(icon, x, y) < 128) continue;
        ++solid;
        outside += AlphaAt(bubble, left + x, top + y) < 250 ? 1 : 0;
      }
    }
    EXPECT_GT(solid, 300) << pictures[k].name;
    EXPECT_EQ(outside, 0) << pictures[k].name;
  }
}

}  // namespace
}  // namespace gwdata
