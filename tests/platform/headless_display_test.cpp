/*
 * Checks the off-screen display. Init sets the size, depth and full-screen flag and can be
 * refused. Present copies only the given rectangles of a source image into the last frame, after
 * clipping them. LastFrame and LastRects expose the result, and pixels are read straight from the
 * frame's bytes using its pitch.
 */
#include "platform/headless_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// One fill value per pixel, row after row with no padding, so a row is width * 4 bytes.
std::vector<uint32_t> Image(int width, int height, uint32_t fill) {
    return std::vector<uint32_t>(static_cast<size_t>(width * height), fill);
}

uint32_t PixelAt(const FrameImage& f, int x, int y) {
    uint32_t p = 0;
    // The pixel sits at byte offset y * pitch + x * 4; memcpy reads it without assuming alignment.
    std::memcpy(&p, f.bytes.data() + static_cast<size_t>(y * f.pitch + x * 4), 4);
    return p;
}

TEST(HeadlessDisplay, PresentCopiesOnlyTheGivenRectangles) {
    HeadlessDisplay display;
    ASSERT_TRUE(display.Init(8, 4, 32, false));
    const auto image = Image(8, 4, 0x00AABBCC);
    // Rect holds left, top, right and bottom with exclusive ends: {1,1,3,2} covers x 1 and 2 of
    // row 1 only, as the checks below show.
    display.Present(image.data(), 8 * 4, {Rect{1, 1, 3, 2}});
    const FrameImage& f = display.LastFrame();
    EXPECT_EQ(PixelAt(f, 1, 1), 0x00AABBCCu);
    EXPECT_EQ(PixelAt(f, 2, 1), 0x00AABBCCu);
    EXPECT_EQ(PixelAt(f, 3, 1), 0u);
    EXPECT_EQ(PixelAt(f, 1, 2), 0u);
    EXPECT_EQ(PixelAt(f, 0, 0), 0u);
}

TEST(HeadlessDisplay, RectanglesAreClippedToTheImageAndEmptyOnesDropped) {
    HeadlessDisplay display;
    ASSERT_TRUE(display.Init(8, 4, 32, false));
    const auto image = Image(8, 4, 7);
    display.Present(image.data(), 8 * 4,
                    {Rect{-5, -5, 2, 2}, Rect{6, 3, 100, 100}, Rect{3, 3, 3, 9}, Rect{5, 1, 2, 3}, Rect{9, 0, 12, 4}});
    // {-5,-5,2,2} clips to {0,0,2,2} and {6,3,100,100} to {6,3,8,4}; {3,3,3,9} has no width,
    // {5,1,2,3} has its right before its left, and {9,0,12,4} starts past the width, so all three
    // are dropped.
    EXPECT_EQ(display.LastRects(), (std::vector<Rect>{Rect{0, 0, 2, 2}, Rect{6, 3, 8, 4}}));
    EXPECT_EQ(PixelAt(display.LastFrame(), 7, 3), 7u);
    EXPECT_EQ(PixelAt(display.LastFrame(), 5, 3), 0u);
}

TEST(HeadlessDisplay, DepthsAndFailures) {
    HeadlessDisplay display;
    ASSERT_TRUE(display.Init(800, 600, 16, true));
    EXPECT_EQ(display.Format(), PixelFormat::RGB565);
    // At 16 bits a pixel takes 2 bytes, so 800 pixels make a 1600-byte row.
    EXPECT_EQ(display.LastFrame().pitch, 1600);
    EXPECT_TRUE(display.FullScreen());
    // Depth 24 is refused, and a failed Init leaves the display closed with an error text.
    EXPECT_FALSE(display.Init(800, 600, 24, false));
    EXPECT_FALSE(display.IsOpen());
    EXPECT_FALSE(display.LastError().empty());
    // RefuseDepth makes Init fail at 32 bits, although 32 worked in the tests above.
    display.RefuseDepth(32);
    EXPECT_FALSE(display.Init(800, 600, 32, false));
    EXPECT_TRUE(display.Init(800, 600, 16, false));
    EXPECT_EQ(display.VisibleRegion(), (std::vector<Rect>{Rect{0, 0, 800, 600}}));
    display.Release();
    EXPECT_TRUE(display.VisibleRegion().empty());
}

TEST(HeadlessDisplay, ShortSourcePitchIsRefused) {
    HeadlessDisplay display;
    ASSERT_TRUE(display.Init(8, 4, 32, false));
    const auto image = Image(4, 4, 9);
    // A 16-byte source pitch holds only 4 pixels, fewer than the 8-pixel rectangle, so nothing is
    // copied.
    display.Present(image.data(), 4 * 4, {Rect{0, 0, 8, 4}});
    EXPECT_TRUE(display.LastRects().empty());
}

}  // namespace
}  // namespace platform
