/*
 * Tests the progress bar's piece count and drawing, and the Moving control's frame animation.
 * Moving reads its Picture as phases separated by ";", each "picture:frames:frame time:pause",
 * which the expected numbers show: "A.png:2:50:100" ends at 2*50 + 100 = 200 ms. Advance(now)
 * picks the frame and phase by the time, and Draw shows only the current frame.
 */
#include "ui/moving.h"
#include "ui/progress_bar.h"

#include "ui/interface_classes.h"
#include "ui_fixture.h"

namespace gw::test {
namespace {

class ProgressMovingTest : public UiTest {
protected:
    ProgressMovingTest() {
        RegisterInterfaceClasses();
        Make<Form>("W", "", "TKelForm");
    }
};

TEST_F(ProgressMovingTest, ProgressBarPieces) {
    auto& bar = Make<ProgressBar>("W_PB", "W", "TKelProgressBar");
    Set("W_PB", "Width", "220");
    Set("W_PB", "BarShiftLeft", "10");
    Set("W_PB", "StepWidth", "10");
    Set("W_PB", "Max", "100");
    Set("W_PB", "BarPicture", "Piece.png");
    const struct {
        int position;
        int pieces;
    } cases[] = {{50, 10}, {0, 0}, {100, 20}, {2, 0}, {3, 1}, {250, 20}, {-30, 0}};
    for (const auto& c : cases) {
        bar.SetPosition(c.position);
        EXPECT_EQ(bar.PieceCount(), c.pieces) << c.position;
    }
    bar.SetPosition(50);
    bar.Draw();
    const auto pieces = graphic.Calls("Draw Piece.png");
    ASSERT_EQ(pieces.size(), 10u);
    // Pieces start at BarShiftLeft and step by StepWidth, so the tenth is at 10 + 9*10 = 100.
    EXPECT_EQ(pieces[0], "Draw Piece.png 10,0 a255");
    EXPECT_EQ(pieces[9], "Draw Piece.png 100,0 a255");
    // A Max of 0 gives no pieces instead of dividing by zero.
    Set("W_PB", "Max", "0");
    EXPECT_EQ(bar.PieceCount(), 0);
}

TEST_F(ProgressMovingTest, FourFramesCycleEvery400ms) {
    graphic.sizes["Gull.png"] = {160, 30};
    auto& moving = Make<Moving>("W_M", "W", "TKelMoving");
    Set("W_M", "AutoSize", "asPicture");
    Set("W_M", "Picture", "Gull.png:4:100:0");
    // A 160-wide strip of 4 frames gives frames 40 wide, and asPicture sizes the control to one
    // frame.
    EXPECT_EQ(moving.Width(), 40);
    EXPECT_EQ(moving.Height(), 30);
    const struct {
        uint32_t now;
        int frame;
    } steps[] = {{0, 0}, {99, 0}, {100, 1}, {399, 3}, {400, 0}, {1450, 2}};
    for (const auto& s : steps) {
        moving.Advance(s.now);
        EXPECT_EQ(moving.CurrentFrame(), s.frame) << s.now;
    }
    moving.Draw();
    EXPECT_EQ(graphic.Calls("Draw Gull.png"), std::vector<std::string>{"Draw Gull.png 0,0 a255"});
}

TEST_F(ProgressMovingTest, PhasesWithPauses) {
    auto& moving = Make<Moving>("W_M", "W", "TKelMoving");
    Set("W_M", "Picture", "A.png:2:50:100;B.png:3:10:0");
    ASSERT_EQ(moving.Phases().size(), 2u);
    // The second phase adds 3*10 + 0 = 30, so it ends at 230.
    EXPECT_EQ(moving.Phases()[0].EndTime, 200);
    EXPECT_EQ(moving.Phases()[1].EndTime, 230);
    moving.Advance(210);
    EXPECT_EQ(moving.CurrentPhase(), 1);
    // 290 is 60 ms into the next 230 ms cycle, back inside phase 0.
    moving.Advance(230 + 60);
    EXPECT_EQ(moving.CurrentPhase(), 0);
    std::string names;
    moving.GetPictureNames(names);
    EXPECT_EQ(names, "A.png\r\nB.png\r\n");
}

TEST_F(ProgressMovingTest, EmptyOrBadPictureDrawsNothing) {
    graphic.sizes["Gull.png"] = {3, 30};
    auto& moving = Make<Moving>("W_M", "W", "TKelMoving");
    moving.Advance(100);
    moving.Draw();
    // A frame count that is not a number is rejected with PropertyError.
    EXPECT_THROW(Set("W_M", "Picture", "Gull.png:x:100"), PropertyError);
    moving.Advance(100);
    moving.Draw();
    // More frames than pixels, or none: no frame to show, and no division by zero.
    for (const char* text : {"Gull.png:4:100:0", "Gull.png:0:100:0", "Gull.png:-2:-5:0"}) {
        Set("W_M", "Picture", text);
        moving.Advance(12345);
        moving.Draw();
    }
    // No case, from no picture to bad frame counts, issues any draw call.
    EXPECT_TRUE(graphic.Calls("Draw").empty());
}

}  // namespace
}  // namespace gw::test
