/*
 * Tests labels and their check-box and radio-button kinds on the shared UI fixture, whose font is
 * 10 pixels per glyph and 10 high as the expected numbers show. Each test builds labels on an 800
 * x 600 form "W" by setting properties as text, then reads the laid-out Lines(), the fixture's
 * recorded graphic and font draw calls, or the scripts the engine queued. Table tests call
 * engine.Clear() and SetUp() per case so the same label name can be made again.
 */
#include "ui/text_wrap.h"
#include "ui_fixture.h"

namespace gw::test {
namespace {

class LabelTest : public UiTest {
protected:
    // Does not call the base SetUp; it only rebuilds the form "W", and the table tests call it
    // again after engine.Clear().
    void SetUp() override {
        Make<Form>("W", "screen", "TKelForm");
        Set("W", "Width", "800");
        Set("W", "Height", "600");
    }
    // Width and height are set before the caption, and the label is made visible so the mouse
    // tests reach it.
    Label& MakeLabel(const std::string& name, int width, int height, const std::string& caption,
                     const std::string& cls = "TKelLabel") {
        auto& l = Make<Label>(name, "W", cls);
        Set(name, "Width", std::to_string(width));
        Set(name, "Height", std::to_string(height));
        Set(name, "Caption", caption);
        Set(name, "Visible", "True");
        return l;
    }
    static std::vector<std::string> Texts(const Label& l) {
        std::vector<std::string> out;
        for (const LabelLine& line : l.Lines()) {
            out.push_back(WideToUtf8(line.Text));
        }
        return out;
    }
    // Flattens each queued script to "Sender:Command=first attribute value", one entry per
    // command, such as "W_B:PlaySound=down.ogg".
    std::vector<std::string> Scripts() {
        std::vector<std::string> out;
        for (int i = 0; i < engine.Scripts().TagCount(); ++i) {
            const XmlTag& s = *engine.Scripts().GetTag(i);
            for (int k = 0; k < s.TagCount(); ++k) {
                out.push_back(s.AttributeByName("Sender")->Value + ":" + s.GetTag(k)->Name + "=" +
                              s.GetTag(k)->GetAttribute(0)->Value);
            }
        }
        return out;
    }
};

TEST_F(LabelTest, WrapsGreedilyIntoLinesThatFit) {
    struct Case {
        const char* caption;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"aa bb cc", 50, {"aa bb", "cc"}},
        {"aa\r\nbb\tcc\n", 100, {"aa bb cc"}},  // breaks and tabs are spaces; trailing blanks cut
        {"abcdefgh", 30, {"abc", "def", "gh"}},  // a word wider than the label is cut
        {"aa   bb", 30, {"aa", "bb"}},           // spaces at a break are skipped
        {"abc def", 30, {"abc", "def"}},
        {"W", 20, {"W"}},                        // one glyph wider than the label still shows
        {"xWy", 20, {"x", "W", "y"}},
    };
    for (const Case& c : cases) {
        // Clearing the engine and rebuilding "W" lets each case make "W_L" afresh.
        engine.Clear();
        SetUp();
        auto& l = MakeLabel("W_L", c.width, 40, c.caption);
        EXPECT_EQ(Texts(l), c.lines) << c.caption;
    }
}

TEST_F(LabelTest, NothingIsWrappedWithoutSizeOrFont) {
    auto& zero = MakeLabel("W_Zero", 0, 40, "some text");
    EXPECT_TRUE(zero.Lines().empty());
    auto& noFont = MakeLabel("W_NoFont", 100, 40, "some text");
    // Once FontName is set to this name the lines are empty, so the fixture resolves no font by
    // it.
    Set("W_NoFont", "FontName", "Artistik");
    EXPECT_TRUE(noFont.Lines().empty());
    Set("W_Zero", "Picture", "pic");
    graphic.calls.clear();
    // The picture is still drawn once even though there are no lines of text.
    zero.Draw();
    EXPECT_EQ(graphic.Calls("Draw").size(), 1u);
    EXPECT_TRUE(font.drawn.empty());
}

TEST_F(LabelTest, LinesArePlacedByAlignmentAndLayout) {
    struct Case {
        const char* alignment;
        const char* layout;
        int x0, y0, x1, y1;
    };
    // "aaaa bb" in 50 x 60: lines "aaaa" (40) and "bb" (20), height 10, LineSpace 4, block 24.
    const Case cases[] = {
        {"taLeft", "tlTop", 2, 1, 2, 15},
        {"taCenter", "tlCenter", 5 + 2, 18 + 1, 15 + 2, 32 + 1},
        {"taRight", "tlBottom", 10 + 2, 36 + 1, 30 + 2, 50 + 1},
    };
    for (const Case& c : cases) {
        engine.Clear();
        SetUp();
        auto& l = MakeLabel("W_L", 50, 60, "aaaa bb");
        Set("W_L", "LineSpace", "4");
        Set("W_L", "TextShiftLeft", "2");
        Set("W_L", "TextShiftTop", "1");
        Set("W_L", "Alignment", c.alignment);
        Set("W_L", "Layout", c.layout);
        ASSERT_EQ(l.Lines().size(), 2u);
        EXPECT_EQ(l.Lines()[0].X, c.x0) << c.alignment;
        EXPECT_EQ(l.Lines()[0].Y, c.y0) << c.layout;
        EXPECT_EQ(l.Lines()[1].X, c.x1) << c.alignment;
        EXPECT_EQ(l.Lines()[1].Y, c.y1) << c.layout;
    }
}

TEST_F(LabelTest, FloatingTextIsIndentedBesideThePicture) {
    graphic.sizes["pic"] = {30, 30};
    auto& l = MakeLabel("W_L", 60, 100, "aa bb cc dd ee ff");
    Set("W_L", "Picture", "pic");
    Set("W_L", "Floating", "True");
    // Picture rows 0..30, font height 10: lines 0 and 1 start above 30 - 10 and are indented.
    ASSERT_GE(l.Lines().size(), 3u);
    EXPECT_TRUE(l.Lines()[0].Indented);
    EXPECT_TRUE(l.Lines()[1].Indented);
    EXPECT_FALSE(l.Lines()[2].Indented);
    // Only 30 pixels, three glyphs, remain beside the picture, so "aa bb" at 50 does not fit
    // there.
    EXPECT_EQ(Texts(l)[0], "aa");  // 30 pixels left beside the picture
    EXPECT_EQ(l.Lines()[0].X, 30);
    EXPECT_EQ(l.Lines()[2].X, 0);
}

TEST(JustifyTest, SharesSpreadTheExtraPixels) {
    struct Case {
        int extra, spaces;
        std::vector<int> shares;
    };
    const Case cases[] = {
        {7, 3, {2, 2, 3}}, {5, 2, {2, 3}}, {4, 4, {1, 1, 1, 1}}, {2, 4, {0, 1, 0, 1}}, {3, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> shares;
        for (int j = 0; j < c.spaces; ++j) {
            shares.push_back(JustifyShare(c.extra, c.spaces, j));
        }
        EXPECT_EQ(shares, c.shares) << c.extra << "/" << c.spaces;
    }
}

TEST_F(LabelTest, JustifiedLinesFillTheWidthExceptTheLast) {
    auto& l = MakeLabel("W_L", 100, 40, "aa bb cc dd");
    Set("W_L", "Alignment", "taJustify");
    Set("W_L", "Color", "5");
    l.Draw();
    // "aa bb cc" is 80 wide, so its 20 spare pixels give each of the 2 spaces 10 more, placing the
    // words at 0, 40 and 80; the last line "dd" stays unjustified.
    EXPECT_EQ(font.drawn, (std::vector<std::string>{"0,0:aa#5", "40,0:bb#5", "80,0:cc#5", "0,10:dd#5"}));
}

TEST_F(LabelTest, SlopedTextRisesWithTheOffset) {
    auto& l = MakeLabel("W_L", 100, 40, "abc");
    Set("W_L", "CharShiftAngle", "45");
    l.Draw();
    // At 45 degrees each glyph is shifted down by as many pixels as it advances, 10 per glyph.
    EXPECT_EQ(font.drawn, (std::vector<std::string>{"0,0:a#0", "10,10:b#0", "20,20:c#0"}));
}

TEST_F(LabelTest, StatesChoosePictureColourAndTextShift) {
    auto& l = MakeLabel("W_L", 100, 40, "hi");
    Set("W_L", "Picture", "up");
    Set("W_L", "MouseOverPicture", "over");
    Set("W_L", "MouseDownPicture", "down");
    Set("W_L", "MouseOverColor", "7");
    Set("W_L", "TextDownShiftLeft", "1");
    Set("W_L", "TextDownShiftTop", "2");
    auto frame = [&] {
        graphic.calls.clear();
        font.drawn.clear();
        l.Draw();
        return graphic.Calls("Draw")[0] + " " + font.drawn[0];
    };
    // Up: the plain picture, colour 0 and no text shift; hover switches picture and colour, press
    // adds the down shift of 1,2, and dragging off while pressed returns all of it to up.
    EXPECT_EQ(frame(), "Draw up 0,0 a255 0,0:hi#0");
    l.MouseMove(nullptr, 0, 5, 5);
    EXPECT_EQ(frame(), "Draw over 0,0 a255 0,0:hi#7");
    l.MouseDown(nullptr, mbLeft, ssLeft, 5, 5);
    EXPECT_EQ(frame(), "Draw down 0,0 a255 1,2:hi#7");
    l.MouseMove(nullptr, ssLeft, 500, 5);
    EXPECT_EQ(frame(), "Draw up 0,0 a255 0,0:hi#0");
}

TEST_F(LabelTest, PressMoveOffReleaseQueuesOnlyTheMouseDownScript) {
    auto& b = MakeLabel("W_B", 100, 40, "OK");
    Set("W_B", "OnMouseDown", "PlaySound Sound=\"down.ogg\";");
    Set("W_B", "OnMouseUp", "ExecMethod Method=\"W_B_MouseUp\";");
    Set("W_B", "SoundMouseUp", "up.ogg");
    Set("W_B", "MouseDownBumpMapPicture", "bumpDown");
    Set("W_B", "BumpMapPicture", "bumpUp");
    b.MouseDown(nullptr, mbLeft, ssLeft, 10, 10);
    // The down bump map is taken as soon as the press starts.
    EXPECT_EQ(b.CurrentBumpMap, "bumpDown");
    b.MouseMove(nullptr, ssLeft, 300, 10);
    b.MouseUp(nullptr, mbLeft, 0, 300, 10);
    // Releasing off the control queues neither the up sound nor the up script, and restores the up
    // bump map.
    EXPECT_EQ(Scripts(), (std::vector<std::string>{"W_B:PlaySound=down.ogg"}));
    EXPECT_FALSE(b.Pressed());
    EXPECT_EQ(b.CurrentBumpMap, "bumpUp");
    engine.ClearScripts();
    b.MouseDown(nullptr, mbLeft, ssLeft, 10, 10);
    b.MouseUp(nullptr, mbLeft, 0, 10, 10);
    // A release over the control queues, in order, the down sound, the up sound and then the up
    // script.
    EXPECT_EQ(Scripts(), (std::vector<std::string>{"W_B:PlaySound=down.ogg", "W_B:PlaySound=up.ogg",
                                                  "W_B:ExecMethod=W_B_MouseUp"}));
}

TEST_F(LabelTest, CheckBoxTogglesAndQueuesEachClick) {
    graphic.sizes["box"] = {20, 20};
    auto& c = dynamic_cast<CheckBox&>(MakeLabel("W_CB", 100, 20, "Sound", "TKelCheckBox"));
    Set("W_CB", "Picture", "box");
    Set("W_CB", "MouseDownPicture", "ticked");
    Set("W_CB", "OnMouseUp", "ExecMethod Method=\"Toggle\";");
    for (int i = 0; i < 2; ++i) {
        c.MouseDown(nullptr, mbLeft, ssLeft, 50, 5);
        c.MouseUp(nullptr, mbLeft, 0, 50, 5);
    }
    // Two clicks toggle back to unchecked, and each click queues the script once.
    EXPECT_FALSE(c.Checked());
    EXPECT_EQ(Scripts().size(), 2u);
    // 80 is the label width 100 less the 20-pixel box picture.
    EXPECT_EQ(c.TextAreaWidth(), 80);
    c.SetChecked(true);
    Set("W_CB", "BoxPlace", "bpRight");
    graphic.calls.clear();
    font.drawn.clear();
    c.Draw();
    // When checked the down picture is shown, and with bpRight the box sits at x 80 while the text
    // starts at 0.
    EXPECT_EQ(graphic.Calls("Draw"), (std::vector<std::string>{"Draw ticked 80,0 a255"}));
    EXPECT_EQ(font.drawn, (std::vector<std::string>{"0,0:Sound#0"}));
}

TEST_F(LabelTest, RadioButtonsExcludeOthersOfTheirGroupInTheirWindow) {
    Make<Form>("W2", "screen", "TKelForm");
    auto radio = [&](const std::string& name, const std::string& parent, const std::string& group) -> RadioButton& {
        auto& r = Make<RadioButton>(name, parent, "TKelRadioButton");
        Set(name, "Width", "100");
        Set(name, "Height", "20");
        Set(name, "RadioGroup", group);
        Set(name, "Visible", "True");
        Set(name, "OnMouseUp", "ExecMethod Method=\"" + name + "\";");
        return r;
    };
    auto& a = radio("W_A", "W", "1");
    auto& b = radio("W_B", "W", "1");
    auto& otherGroup = radio("W_C", "W", "2");
    auto& otherWindow = radio("W2_A", "W2", "1");
    Set("W_A", "Checked", "True");
    Set("W_C", "Checked", "True");
    Set("W2_A", "Checked", "True");
    b.MouseDown(nullptr, mbLeft, ssLeft, 5, 5);
    b.MouseUp(nullptr, mbLeft, 0, 5, 5);
    EXPECT_TRUE(b.Checked());
    // Only radios of the same group in the same window are cleared; W_C in group 2 and W2_A in
    // another window stay checked.
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(otherGroup.Checked());
    EXPECT_TRUE(otherWindow.Checked());
    engine.ClearScripts();
    b.MouseDown(nullptr, mbLeft, ssLeft, 5, 5);
    b.MouseUp(nullptr, mbLeft, 0, 5, 5);
    // Clicking a radio that is already checked queues no script.
    EXPECT_TRUE(Scripts().empty());
}

TEST_F(LabelTest, PictureNamesIncludeStatePictures) {
    auto& l = MakeLabel("W_L", 10, 10, "");
    Set("W_L", "Picture", "a");
    Set("W_L", "MouseOverPicture", "b");
    std::string names;
    l.GetPictureNames(names);
    // Each name ends in CRLF, and the expected text ends with one more empty entry.
    EXPECT_EQ(names, "a\r\nb\r\n\r\n");
}

}  // namespace
}  // namespace gw::test
