/*
 * Renders each cat animation as a sheet of frames. CatStrips lists the sheets, DrawerOf maps a
 * strip's position in that list to the frame function for that animation, and DrawStrip draws
 * frame f at time f × kCatFrameMs into its own cell. Because DrawCatPictures pairs the two by
 * index, the order of CatStrips must match DrawerOf's cases, or a sheet gets another animation's
 * frames.
 */
#include "tools/gwdata/pictures/cat_pictures.h"

#include <functional>

#include "tools/gwdata/pictures/canvas.h"
#include "tools/gwdata/pictures/cat_drawing.h"

namespace gwdata {
namespace {

constexpr int kIdleFrames = 40;
constexpr int kWalkFrames = 12;

using FrameDrawer = std::function<void(cairo_t*, double ms)>;

FrameDrawer DrawerOf(int animation) {
  switch (animation) {
    case 0:
      // The idle phase runs over 40 × 80 = 3200 ms, so frame 39 leads straight back into frame 0.
      return [](cairo_t* cr, double ms) { DrawSittingCat(cr, IdleFrame(ms, kIdleFrames * kCatFrameMs)); };
    case 1:
      return [](cairo_t* cr, double ms) { DrawSittingCat(cr, FlakeFrame(ms)); };
    case 2:
      return [](cairo_t* cr, double ms) { DrawSittingCat(cr, PlayFrame(ms)); };
    case 3:
      return [](cairo_t* cr, double ms) { DrawSittingCat(cr, ShakeFrame(ms)); };
    case 4:
      return [](cairo_t* cr, double ms) { DrawSittingCat(cr, ScaredFrame(ms)); };
    default:
      // Walking takes a fraction of its cycle: with 12 frames of 80 ms, frame 6 is at 480 / 960 =
      // 0.5.
      return [](cairo_t* cr, double ms) { DrawWalkingCat(cr, ms / (kWalkFrames * kCatFrameMs)); };
  }
}

Picture DrawStrip(const CatStrip& strip, const FrameDrawer& draw) {
  // Ceiling division: 30 frames at 10 per row needs 3 rows, and 12 frames at 6 per row needs 2.
  const int rows = (strip.frames + strip.perRow - 1) / strip.perRow;
  Canvas canvas(CatFrameSize::kWidth * strip.perRow, CatFrameSize::kHeight * rows);
  cairo_t* cr = canvas.cr();
  for (int f = 0; f < strip.frames; ++f) {
    cairo_save(cr);
    cairo_rectangle(cr, (f % strip.perRow) * CatFrameSize::kWidth, (f / strip.perRow) * CatFrameSize::kHeight,
                    CatFrameSize::kWidth, CatFrameSize::kHeight);
    // The clip stops a frame that reaches past its cell from drawing into its neighbours. The
    // translate lets every drawer work in frame-local pixels.
    cairo_clip(cr);
    cairo_translate(cr, (f % strip.perRow) * CatFrameSize::kWidth, (f / strip.perRow) * CatFrameSize::kHeight);
    draw(cr, f * kCatFrameMs);
    cairo_restore(cr);
  }
  return {strip.picture, canvas.ToImage()};
}

}  // namespace

const std::vector<CatStrip>& CatStrips() {
  // Reactions last as long as their effect: the game turns back to idle 500 ms before the
  // end, and the last frames are already at rest for that cross-fade.
  static const std::vector<CatStrip> strips = {
      {"cat_idle1.png", "efCatIdle.xml", kIdleFrames, 10},
      {"cat_flake1.png", "efCatFlake.xml", 30, 10},
      {"cat_play1.png", "efCatPlay.xml", 60, 10},
      {"cat_otrah1.png", "efCatOtrah.xml", 30, 10},
      {"cat_scared1.png", "efCatScared.xml", 30, 10},
      {"cat_walking1.png", "efCatWalk.xml", kWalkFrames, 6},
  };
  return strips;
}

std::vector<Picture> DrawCatPictures() {
  std::vector<Picture> out;
  for (size_t k = 0; k < CatStrips().size(); ++k) {
    out.push_back(DrawStrip(CatStrips()[k], DrawerOf(static_cast<int>(k))));
  }
  return out;
}

}  // namespace gwdata
