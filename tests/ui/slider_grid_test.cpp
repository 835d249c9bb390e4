/*
 * Checks the slider and grid controls through the UiTest engine on one form "W" that holds slider
 * "W_S" and a two-column grid "W_G". The grid is 200 wide and 60 high with rows of 20, so three
 * rows are visible. Properties are set as strings through the engine. Results are read from the
 * controls' accessors, from the lines the fake font records, and from the number of scripts the
 * engine has queued. Linking the slider to the grid ties the slider's range and position to the
 * grid's rows and selection in both directions.
 */
#include "ui/grid.h"
#include "ui/slider.h"

#include "ui/interface_classes.h"
#include "ui_fixture.h"

namespace gw::test {
namespace {

class SliderGridTest : public UiTest {
protected:
    SliderGridTest() {
        // Must run before Make, which creates objects by these class names.
        RegisterInterfaceClasses();
        Make<Form>("W", "", "TKelForm");
        slider = &Make<Slider>("W_S", "W", "TKelSlider");
        grid = &Make<Grid>("W_G", "W", "TKelGrid");
        Set("W_G", "Width", "200");
        Set("W_G", "Height", "60");  // three rows of 20
        Set("W_G", "RowsHeight", "20");
        // Two columns of 100 pixels; the second right-aligns its text, so a cell there starts at
        // 200 minus the text width.
        Set("W_G", "AddColumns", "Width=\"100\";Width=\"100\" Alignment=\"taRight\";");
    }
    void AddRows(int n) {
        std::string list;
        // Each row is two cells, a name and a number: i = 3 gives "name3" and "3000".
        for (int i = 0; i < n; ++i) {
            list += "Text=\"name" + std::to_string(i) + "\";Text=\"" + std::to_string(1000 * i) + "\";";
        }
        Set("W_G", "AddCells", list);
    }
    // Each time OnChange fires, one script tag is queued in the engine.
    int Scripts() const { return engine.Scripts().TagCount(); }

    Slider* slider = nullptr;
    Grid* grid = nullptr;
};

TEST_F(SliderGridTest, SliderClampsAndQueuesChangeOnce) {
    Set("W_S", "Max", "100");
    Set("W_S", "OnChange", "PlaySound Sound=\"x\";");
    // 150 is clamped to Max 100 and queues OnChange once; setting 100 again changes nothing and
    // queues nothing.
    Set("W_S", "Position", "150");
    EXPECT_EQ(slider->Position(), 100);
    EXPECT_EQ(Scripts(), 1);
    Set("W_S", "Position", "100");
    EXPECT_EQ(Scripts(), 1);
    Set("W_S", "Position", "-4");
    EXPECT_EQ(slider->Position(), 0);
}

TEST_F(SliderGridTest, LinkingTakesRangeFromGrid) {
    AddRows(10);
    Set("W_S", "LinkedObjectName", "W_G");
    // With ten data rows the range ends at their last index, 9, and the link is recorded on both
    // controls.
    EXPECT_EQ(slider->Max(), 9);
    EXPECT_EQ(grid->LinkedObjectName(), "W_S");
    // While linked, the grid's rows decide Max, so setting it by hand has no effect.
    Set("W_S", "Max", "50");
    EXPECT_EQ(slider->Max(), 9);
    Set("W_G", "FixedRow", "True");
    EXPECT_EQ(slider->Max(), 9);  // the header row adds one and takes one
    EXPECT_EQ(grid->RowCount(), 11);
    // Twelve data rows now: the link follows rows added later.
    AddRows(2);
    EXPECT_EQ(slider->Max(), 11);
}

TEST_F(SliderGridTest, FixedRowCountsHeaderInRows) {
    Set("W_G", "FixedRow", "True");
    AddRows(9);  // 10 rows with the header
    Set("W_S", "LinkedObjectName", "W_G");
    // Nine data rows plus a header give Max 8, because the header is not a row the slider can
    // select.
    EXPECT_EQ(slider->Max(), 8);
}

TEST_F(SliderGridTest, SliderMovesGridSelectionAndScrolls) {
    AddRows(10);
    Set("W_S", "LinkedObjectName", "W_G");
    Set("W_S", "Position", "5");
    EXPECT_EQ(grid->Position(), 5);
    // Row 5 is the last of three visible rows, so the first visible row is 5 - 3 + 1 = 3.
    EXPECT_EQ(grid->FirstVisibleRow(), 3);
}

TEST_F(SliderGridTest, NumericCellsGetDelimiter) {
    const struct {
        const char* delimiter;
        std::u16string text;
        std::u16string shown;
    } cases[] = {
        {".", u"12345", u"12.345"},  {".", u"abc1", u"abc1"},       {" ", u"1234567", u"1 234 567"},
        {".", u"999", u"999"},       {"", u"12345", u"12345"},      {".", u"-123456", u"-123.456"},
    };
    // Digits are grouped by three from the right. Text with a non-digit, three digits or fewer, or
    // an empty delimiter stays as it is, and a leading minus stays in front of the groups.
    for (const auto& c : cases) {
        grid->Delimiter = c.delimiter;
        EXPECT_EQ(grid->DisplayText(c.text), c.shown);
    }
}

TEST_F(SliderGridTest, KeysScrollByOneBelowLastVisibleRow) {
    AddRows(10);
    // The grid only takes keys while focused.
    grid->SetFocused(true);
    Set("W_G", "Position", "2");
    // Row 2 is still among rows 0 to 2, so nothing scrolls.
    EXPECT_EQ(grid->FirstVisibleRow(), 0);
    uint16_t down = 40;
    grid->KeyDown(nullptr, down, 0);
    EXPECT_EQ(grid->Position(), 3);
    // Moving below the last visible row scrolls by one row only: selection 3, first visible 1.
    EXPECT_EQ(grid->FirstVisibleRow(), 1);
    uint16_t end = 35;
    grid->KeyDown(nullptr, end, 0);
    EXPECT_EQ(grid->Position(), 9);
    // End selects the last row, 9, and shows rows 7 to 9.
    EXPECT_EQ(grid->FirstVisibleRow(), 7);
    uint16_t up = 38;
    grid->KeyDown(nullptr, up, 0);
    grid->KeyDown(nullptr, up, 0);
    grid->KeyDown(nullptr, up, 0);
    EXPECT_EQ(grid->Position(), 6);
    // Up three times from 9 reaches 6, which is above the first visible row 7, so the view now
    // starts at 6.
    EXPECT_EQ(grid->FirstVisibleRow(), 6);
    uint16_t home = 36;
    grid->KeyDown(nullptr, home, 0);
    EXPECT_EQ(grid->Position(), 0);
    uint16_t pageDown = 34;
    grid->KeyDown(nullptr, pageDown, 0);
    // From row 0, Page Down lands on row 2, the last of the three visible rows.
    EXPECT_EQ(grid->Position(), 2);
}

TEST_F(SliderGridTest, WheelAndClickSelectRows) {
    AddRows(10);
    Set("W_S", "LinkedObjectName", "W_G");
    // With no header and nothing scrolled, y 45 is row 45 / 20 = 2, and the slider follows the
    // grid.
    grid->MouseDown(nullptr, mbLeft, ssLeft, 50, 45);
    EXPECT_EQ(grid->Position(), 2);
    EXPECT_EQ(slider->Position(), 2);
    bool handled = false;
    // A wheel delta of -120 moves the selection one row down, scrolling and moving the slider with
    // it.
    grid->MouseWheel(nullptr, 0, -120, {50, 45}, handled);
    EXPECT_EQ(grid->Position(), 3);
    EXPECT_EQ(grid->FirstVisibleRow(), 1);
    EXPECT_EQ(slider->Position(), 3);
}

TEST_F(SliderGridTest, SelectionStaysInsideTheTable) {
    AddRows(4);
    // 1000 is clamped to the last of four rows, 3.
    Set("W_G", "Position", "1000");
    EXPECT_EQ(grid->Position(), 3);
    EXPECT_EQ(grid->SelectedText(), "1000");  // cell index 3 of the cell array
    grid->ClearRows();
    EXPECT_EQ(grid->DataRows(), 0);
    // Drawing the grid after all rows are gone has to go through without failing.
    grid->Draw();
}

TEST_F(SliderGridTest, PartialRowIsCompleted) {
    Set("W_G", "AddCells", "Text=\"a\";Text=\"1\";Text=\"b\";");
    Set("W_G", "AddCells", "Text=\"c\";Text=\"2\";");
    // The first list leaves "b" alone in a row. That row is closed off and the next list starts a
    // new one, so "c" and "2" form the third row.
    EXPECT_EQ(grid->DataRows(), 3);
    Set("W_G", "Position", "2");
    grid->Draw();
    // Row index 2 is drawn at y 2 × 20 = 40 in the first column, in colour 0.
    EXPECT_NE(std::find(font.drawn.begin(), font.drawn.end(), "0,40:c#0"), font.drawn.end());
}

TEST_F(SliderGridTest, DrawsHeaderRowsAndCursor) {
    // Height 80 holds four rows of 20: the header and the three data rows.
    graphic.sizes["Cursor.png"] = {200, 16};
    Set("W_G", "CursorPicture", "Cursor.png");
    Set("W_G", "Height", "80");
    Set("W_G", "FixedRow", "True");
    Set("W_G", "FixedColor", "7");
    Set("W_G", "Cells", "Text=\"Name\";Text=\"Score\";");
    Set("W_G", "Delimiter", ".");
    AddRows(3);
    Set("W_G", "Position", "1");
    grid->Draw();
    EXPECT_EQ(graphic.Calls("Colored"), std::vector<std::string>{"Colored Cursor.png"});
    ASSERT_GE(font.drawn.size(), 4u);
    EXPECT_EQ(font.drawn[0], "0,0:Name#7");
    // "Score" is 5 × 10 = 50 wide and right-aligned in the column ending at 200, so it starts at
    // 150.
    EXPECT_EQ(font.drawn[1], "150,0:Score#7");
    // Records 2 to 5 are name0 and 0 at y 20, then name1 and "1.000" at y 40. "1.000" is 50 wide,
    // so it starts at 150.
    EXPECT_EQ(font.drawn[5], "150,40:1.000#0");
}

TEST_F(SliderGridTest, CellListKeepsQuotedSemicolons) {
    // A semicolon inside quotes stays in the text, ";;" yields an empty middle cell, and a
    // non-numeric Width throws PropertyError.
    const std::vector<GridCell> cells = ParseCellList("Text=\"a;b\" Color=\"5\";;Width=\"3\"");
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].Text, u"a;b");
    EXPECT_EQ(cells[0].Color, 5);
    EXPECT_EQ(cells[2].Width, 3);
    EXPECT_THROW(ParseCellList("Width=\"wide\""), PropertyError);
}

TEST_F(SliderGridTest, ThumbPlacementAndTrackClicks) {
    graphic.sizes = {{"Track.png", {200, 20}}, {"Thumb.png", {20, 20}}, {"Up.png", {16, 20}}, {"Down.png", {16, 20}}};
    Set("W_S", "Picture", "Track.png");
    Set("W_S", "Width", "200");
    Set("W_S", "Height", "20");
    Set("W_S", "BarPicture", "Thumb.png");
    Set("W_S", "BarShiftLeft", "16");
    Set("W_S", "UpPicture", "Up.png");
    Set("W_S", "DownPicture", "Down.png");
    Set("W_S", "Max", "100");
    Set("W_S", "Step", "5");
    Set("W_S", "BigStep", "20");
    Set("W_S", "Position", "50");
    // Position 50 of 100 puts the thumb 74 pixels past the 16-pixel shift; 74 is half of 148, the
    // same travel the drag below fits.
    EXPECT_EQ(slider->ThumbOffset(), 16 + 74);
    const struct {
        int x;
        int position;
    } clicks[] = {{5, 45}, {195, 50}, {40, 30}, {170, 50}};
    // Clicks run in order on the same slider. x 5 lowers by Step 5 (50 to 45) and x 195 raises by
    // Step (back to 50). Clicks on the track left or right of the thumb move by BigStep 20, to 30
    // and then back to 50.
    for (const auto& c : clicks) {
        slider->MouseDown(nullptr, mbLeft, ssLeft, c.x, 5);
        slider->MouseUp(nullptr, mbLeft, 0, c.x, 5);
        EXPECT_EQ(slider->Position(), c.position) << c.x;
    }
    // Dragging the thumb snaps to the step.
    const int thumb = slider->ThumbOffset();
    slider->MouseDown(nullptr, mbLeft, ssLeft, thumb + 5, 5);
    EXPECT_TRUE(slider->Dragging());
    // The pointer is 111 pixels along once the 16-pixel shift and 10 more are taken off; 111 / 148
    // of Max 100 is 75, already a multiple of Step 5.
    slider->MouseMove(nullptr, ssLeft, 16 + 10 + 111, 5);
    EXPECT_EQ(slider->Position(), 75);
}

}  // namespace
}  // namespace gw::test
