/*
 * Tests how RedrawList collects dirty rectangles and hands them to a display when a frame is
 * presented. RecordingDisplay stands in for the platform screen: it logs the pixels, pitch and
 * rectangles of each Present call and reports a visible region the test can change. The fixture
 * engine holds an 800 × 600 MemorySurface, and its bits and pitch are what the list presents. The
 * tests cover dropping off-screen rectangles, clipping to the visible region in windowed mode,
 * merging the second list, presenting the whole surface, and splitting overlaps into
 * non-overlapping cells.
 */
#include <vector>

#include <gtest/gtest.h>

#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"
#include "surface_fixture.h"

namespace gw {
namespace {

// Records what the redraw list hands to the screen.
class RecordingDisplay : public platform::Display {
public:
    bool Init(int, int, int, bool) override { return true; }
    void Release() override {}
    bool IsOpen() const override { return true; }
    platform::PixelFormat Format() const override { return platform::PixelFormat::XRGB8888; }
    // The rectangles are copied into the log, so later frames cannot change what an earlier call
    // recorded.
    void Present(const void* pixels, int pitch, const std::vector<Rect>& rects) override {
        presents.push_back({pixels, pitch, rects});
    }
    std::vector<Rect> VisibleRegion() const override { return visible; }
    std::string LastError() const override { return {}; }
    const platform::FrameImage& LastFrame() const override { return frame; }

    struct Call {
        const void* pixels;
        int pitch;
        std::vector<Rect> rects;
    };
    std::vector<Call> presents;
    // By default the whole 800 × 600 screen counts as visible.
    std::vector<Rect> visible{Rect{0, 0, 800, 600}};
    platform::FrameImage frame;
};

class RedrawTest : public ::testing::Test {
protected:
    RedrawTest() : engine(test::Format32(), 800, 600) { engine.AddEmptySurface("MemorySurface", 800, 600); }
    SurfaceEngine engine;
    RecordingDisplay display;
    RedrawList list;
};

// A rectangle reaching even one pixel past the screen is dropped rather than clipped. The
// zero-width one is dropped too. Right and bottom are exclusive, so a strip ending at 800 and 600
// is kept.
TEST_F(RedrawTest, RectanglesReachingPastTheScreenAreDroppedWhole) {
    list.AddRedrawRect(Rect{790, 0, 810, 10});
    list.AddRedrawRect(Rect{-1, 0, 5, 5});
    list.AddRedrawRect(Rect{10, 10, 10, 20});
    list.AddRedrawRect(Rect{0, 590, 800, 600});
    list.PresentFrame(engine, display, false, false);
    ASSERT_EQ(display.presents.size(), 1u);
    EXPECT_EQ(display.presents[0].rects, (std::vector<Rect>{{0, 590, 800, 600}}));
    EXPECT_EQ(display.presents[0].pixels, engine.FindSurface("MemorySurface")->Bits);
    EXPECT_EQ(display.presents[0].pitch, engine.FindSurface("MemorySurface")->Pitch);
    EXPECT_TRUE(list.Rects().empty()) << "the frame end empties the list";
}

TEST_F(RedrawTest, WindowedFramesAreCutToTheVisibleRegion) {
    display.visible = {Rect{0, 0, 100, 50}, Rect{0, 50, 400, 600}};
    list.AddRedrawRect(Rect{20, 30, 60, 80});
    list.AddRedrawRect(Rect{500, 0, 600, 10});
    list.PresentFrame(engine, display, true, false);
    ASSERT_EQ(display.presents.size(), 1u);
    // In windowed mode each rectangle is cut against each visible piece: {20,30,60,80} splits at y
    // 50 into two parts. {500,0,600,10} falls outside both pieces and vanishes.
    EXPECT_EQ(display.presents[0].rects, (std::vector<Rect>{{20, 30, 60, 50}, {20, 50, 60, 80}}));

    // The whole screen visible: the list goes out as it is.
    display.visible = {Rect{0, 0, 800, 600}};
    list.AddRedrawRect(Rect{1, 2, 3, 4});
    list.PresentFrame(engine, display, true, false);
    EXPECT_EQ(display.presents[1].rects, (std::vector<Rect>{{1, 2, 3, 4}}));

    // Minimised: nothing is visible, nothing is copied.
    display.visible.clear();
    list.AddRedrawRect(Rect{1, 2, 3, 4});
    list.PresentFrame(engine, display, true, false);
    EXPECT_TRUE(display.presents[2].rects.empty());
}

// Without the last flag, the second list is discarded at frame end. With it, its rectangles go out
// with the frame.
TEST_F(RedrawTest, SecondListJoinsOnlyWhenAsked) {
    list.AddSecondRect(Rect{5, 5, 6, 6});
    list.AddRedrawRect(Rect{1, 1, 2, 2});
    list.PresentFrame(engine, display, false, false);
    EXPECT_EQ(display.presents[0].rects, (std::vector<Rect>{{1, 1, 2, 2}}));
    EXPECT_TRUE(list.SecondRects().empty());
    list.AddSecondRect(Rect{5, 5, 6, 6});
    list.PresentFrame(engine, display, false, true);
    EXPECT_EQ(display.presents[1].rects, (std::vector<Rect>{{5, 5, 6, 6}}));
}

TEST_F(RedrawTest, PresentWholeShowsTheEntireSurface) {
    RedrawList::PresentWhole(engine, display);
    ASSERT_EQ(display.presents.size(), 1u);
    EXPECT_EQ(display.presents[0].rects, (std::vector<Rect>{{0, 0, 800, 600}}));
    SurfaceEngine empty(test::Format32(), 800, 600);
    RedrawList::PresentWhole(empty, display);
    // PresentWhole does nothing when the engine has no MemorySurface.
    EXPECT_EQ(display.presents.size(), 1u) << "no MemorySurface, nothing to show";
}

// Counts how often each pixel of a small grid is covered by the cells.
std::vector<int> Coverage(const std::vector<Rect>& cells, int width, int height) {
    // Pixels outside the grid are not counted, so the bounds check at the end of the decomposition
    // test covers cells that leave the screen.
    std::vector<int> grid(static_cast<size_t>(width * height), 0);
    for (const Rect& c : cells) {
        for (int y = c.top; y < c.bottom; ++y) {
            for (int x = c.left; x < c.right; ++x) {
                if (x >= 0 && y >= 0 && x < width && y < height) ++grid[static_cast<size_t>(y * width + x)];
            }
        }
    }
    return grid;
}

// Overlaps, duplicates and rectangles crossing the screen edge must all come back as cells that
// cover each pixel of the clipped union exactly once.
TEST_F(RedrawTest, DecompositionCoversTheUnionExactlyOnce) {
    const std::vector<std::vector<Rect>> cases = {
        {{10, 10, 30, 30}},
        {{10, 10, 30, 30}, {20, 20, 40, 40}},
        {{0, 0, 50, 10}, {0, 0, 10, 50}, {40, 0, 50, 50}, {5, 5, 45, 8}},
        {{10, 10, 20, 20}, {10, 10, 20, 20}, {30, 5, 35, 45}, {15, 0, 32, 12}},
        {{-5, -5, 5, 5}, {45, 45, 70, 70}},  // cut to the 50 x 50 screen of this test
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        RedrawList cells;
        cells.AddDecomposedAreas(cases[c], 50, 50);
        const std::vector<int> covered = Coverage(cells.Rects(), 50, 50);
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 50; ++x) {
                bool inside = false;
                // Only on-screen pixels are tested, so a raw rectangle starting at -5 counts just
                // from 0.
                for (const Rect& r : cases[c]) inside |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                ASSERT_EQ(covered[static_cast<size_t>(y * 50 + x)], inside ? 1 : 0)
                    << "case " << c << " at " << x << "," << y;
            }
        }
        for (const Rect& cell : cells.Rects()) {
            EXPECT_TRUE(cell.left >= 0 && cell.top >= 0 && cell.right <= 50 && cell.bottom <= 50) << "case " << c;
        }
    }
}

}  // namespace
}  // namespace gw
