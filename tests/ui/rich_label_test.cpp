/*
 * Tests the rich-text layout and the two controls built on it, RichLabel with links and the
 * self-sizing Hint. Layout lays text out with the fixture's 10-pixel font in 200 pixels,
 * left-aligned, and Describe turns each run into "x,y:text", adding "@link" for runs that belong
 * to a link.
 */
#include "ui/hint.h"
#include "ui/rich_label.h"
#include "ui/rich_layout.h"

#include "ui/interface_classes.h"
#include "ui_fixture.h"

namespace gw::test {
namespace {

// Runs as "x,y:text" for compact comparison.
std::vector<std::string> Describe(const std::vector<RichRun>& runs) {
    std::vector<std::string> out;
    for (const RichRun& r : runs) {
        out.push_back(std::to_string(r.X) + "," + std::to_string(r.Y) + ":" + WideToUtf8(r.Text) +
                      (r.Link >= 0 ? "@" + std::to_string(r.Link) : ""));
    }
    return out;
}

class RichLabelTest : public UiTest {
protected:
    RichLabelTest() {
        RegisterInterfaceClasses();
        Make<Form>("W", "", "TKelForm");
    }
    std::vector<std::string> Layout(const std::u16string& text, int width = 200) {
        return Describe(LayoutRichText(text, font, width, taLeft).Runs);
    }
};

TEST_F(RichLabelTest, MarkupVocabulary) {
    using V = std::vector<std::string>;
    const struct {
        std::u16string text;
        V runs;
    } cases[] = {
        {u"ab cd", V{"0,0:ab", "30,0:cd"}},
        {u"ab{BR/}cd", V{"0,0:ab", "0,10:cd"}},
        {u"ab{BR 25/}cd", V{"0,0:ab", "0,25:cd"}},
        {u"ab{HR 40/}cd", V{"0,0:ab", "60,0:cd"}},
        {u"{Center}ab{/Center}", V{"90,0:ab"}},
        {u"x{Right}ab{/Right}{BR/}cd", V{"0,0:x", "180,10:ab", "0,20:cd"}},
        {u"{{ab}", V{"0,0:{ab}"}},
        {u"a{Unknown}b{BR x/}c", V{"0,0:a", "10,0:b", "20,0:c"}},
        {u"ab{BR/", V{"0,0:ab{BR/"}},
        {u"aaaaaaaaaaaaaaa bbbbbbbbbb", V{"0,0:aaaaaaaaaaaaaaa", "0,10:bbbbbbbbbb"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Layout(c.text), c.runs) << WideToUtf8(c.text);
    }
}

TEST_F(RichLabelTest, TablesAlignCellsInTheirWidth) {
    // Each cell is 50 wide from where the last ended: "bb" centred at 50 + 15 = 65 and "c"
    // right-aligned at 150 - 10 = 140; the table starts and ends on its own lines.
    EXPECT_EQ(Layout(u"top{Table}{TLeft 50/}a{TCenter 50/}bb{TRight 50/}c{BR/}{TLeft 50/}d{/Table}end"),
              (std::vector<std::string>{"0,0:top", "0,10:a", "65,10:bb", "140,10:c", "0,20:d", "0,30:end"}));
}

TEST_F(RichLabelTest, LinksQueueTheirActionWhenPressed) {
    auto& label = Make<RichLabel>("W_RL", "W", "TKelRichLabel");
    Set("W_RL", "Left", "100");
    Set("W_RL", "Top", "50");
    Set("W_RL", "Width", "200");
    Set("W_RL", "Height", "100");
    Set("W_RL", "LinkColor", "5");
    Set("W_RL", "LinkMouseOverColor", "6");
    Set("W_RL", "Caption", "See {Link Action=ShowModal Form=\"WHelp\";}help{/Link} now");
    ASSERT_EQ(label.Links().size(), 1u);
    const Label& link = *label.Links()[0];
    // "See " takes 40 pixels, so the link spans 140 to 180 from the label's left of 100, one line
    // high.
    EXPECT_EQ(link.Bounds(), (Rect{140, 50, 180, 60}));
    label.MouseMove(nullptr, 0, 150, 55);
    label.Draw();
    // Hovering over the link draws it in LinkMouseOverColor, 6.
    EXPECT_NE(std::find(font.drawn.begin(), font.drawn.end(), "140,50:help#6"), font.drawn.end());
    label.MouseDown(nullptr, mbLeft, ssLeft, 120, 55);
    // A press on "See", outside the link, queues nothing.
    EXPECT_EQ(engine.Scripts().TagCount(), 0);
    label.MouseDown(nullptr, mbLeft, ssLeft, 150, 55);
    ASSERT_EQ(engine.Scripts().TagCount(), 1);
    engine.ExecuteScripts();
}

TEST_F(RichLabelTest, HintNarrowsToShortTextAndDrawsBox) {
    auto& hint = Make<Hint>("W_H", "W", "TKelHint");
    Set("W_H", "Left", "100");
    Set("W_H", "Top", "100");
    Set("W_H", "Width", "300");
    Set("W_H", "Height", "40");
    Set("W_H", "Caption", "short");
    // "short" is 5 glyphs, so the hint narrows to 50 instead of the set 300.
    EXPECT_EQ(hint.Width(), 50);
    Set("W_H", "Caption", std::string(40, 'x') + " " + std::string(10, 'y'));
    EXPECT_EQ(hint.Width(), 300);  // two lines: the full width
    Set("W_H", "Caption", "tiny");
    EXPECT_EQ(hint.Width(), 40);
    // The box adds 16 pixels each side and 10 above and below: 100 - 16, 100 - 10, 100 + 40 + 16,
    // 100 + 40 + 10.
    EXPECT_EQ(hint.Box(), (Rect{84, 90, 156, 150}));
    hint.Draw();
    EXPECT_EQ(graphic.Calls("DrawRect").size(), 1u);
}

TEST_F(RichLabelTest, HintShowsForItsTime) {
    auto& hint = Make<Hint>("W_H", "W", "TKelHint");
    Set("W_H", "Width", "300");
    Set("W_H", "Height", "40");
    Set("W_H", "ShowTime", "2000");
    hint.ShowHint(1000);
    // With no caption the hint stays hidden even when asked to show.
    EXPECT_FALSE(hint.Visible());  // no text yet
    Set("W_H", "Caption", "Drop it here");
    hint.ResetDirty();
    hint.ShowHint(1000);
    EXPECT_TRUE(hint.Visible());
    // The saved rectangle starts 16 pixels left of the hint at 0, the box margin.
    EXPECT_EQ(hint.SavedRect.left, -16);
    hint.ShowHint(1500);  // already shown: the start stays
    hint.Advance(2999);
    EXPECT_TRUE(hint.Visible());
    hint.Advance(3000);
    // Hidden from 1000 + 2000 = 3000, the start of the first show plus ShowTime.
    EXPECT_FALSE(hint.Visible());
}

}  // namespace
}  // namespace gw::test
