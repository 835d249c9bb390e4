/*
 * Tests the single-line text edit through its character, key, mouse and timer entry points, using
 * a fake font that the cases treat as 10 pixels per character with W at 30. Caret and selection
 * positions are 1-based, so a caret after n characters is n + 1. Commands such as copy and paste
 * arrive as control characters through KeyPress, and navigation arrives as key codes through
 * KeyDown.
 */
#include "ui/text_edit.h"

#include "ui/interface_classes.h"
#include "ui_fixture.h"

namespace gw::test {
namespace {

// A font that has no glyph for '~' (it counts as a command key).
class EditFont : public FakeFont {
public:
    bool HasChar(char16_t ch) const override { return ch != u'~'; }
};

class EditTest : public UiTest {
protected:
    EditTest() {
        RegisterInterfaceClasses();
        fonts.fonts["KelUnicode"] = &editFont;
        // Copy, cut and paste go through the engine's clipboard, here an in-memory one that the
        // cases preset and read back.
        engine.Clipboard = &clipboard;
        Make<Form>("W", "", "TKelForm");
        edit = &Make<TextEdit>("W_E", "W", "TKelEdit");
        Set("W_E", "Width", "200");
        Set("W_E", "Height", "20");
        // With MaxWidth at 1000, MaxLength is the only limit that binds unless a case lowers
        // MaxWidth.
        Set("W_E", "MaxLength", "10");
        Set("W_E", "MaxWidth", "1000");
        edit->SetFocused(true);
    }
    void Type(const std::u16string& text) {
        for (char16_t ch : text) {
            char16_t key = ch;
            edit->KeyPress(nullptr, key);
        }
    }
    void Key(uint16_t code, ShiftState shift = 0) { edit->KeyDown(nullptr, code, shift); }
    std::u16string Text() const { return edit->Text(); }

    EditFont editFont;
    platform::MemoryClipboard clipboard;
    TextEdit* edit = nullptr;
};

TEST_F(EditTest, MaxLengthStopsTypingAndCommandsButNotBackspace) {
    Type(u"0123456789");
    Type(u"ab");
    EXPECT_EQ(Text(), u"0123456789");
    Type(u"\x01");  // Ctrl+A is ignored while full
    EXPECT_EQ(edit->SelStart(), edit->SelEnd());
    // Code 8 is Backspace; the other KeyDown codes used here are 37 Left, 39 Right, 36 Home, 35
    // End and 46 Delete.
    Key(8);
    EXPECT_EQ(Text(), u"012345678");
    // The caret stays after the last character: 9 characters give caret 10.
    EXPECT_EQ(edit->Caret(), 10);
    Type(u"x");
    EXPECT_EQ(Text(), u"012345678x");
}

TEST_F(EditTest, FilteringOfCaptionAndTyping) {
    Set("W_E", "InputMode", "imNumbersOnly");
    Set("W_E", "Caption", "a1b2c3");
    EXPECT_EQ(Get("W_E", "Caption"), "123");
    // Caret 4 follows the third kept digit, so setting Caption puts the caret at the end of the
    // filtered text.
    EXPECT_EQ(edit->Caret(), 4);
    Type(u"x4");
    EXPECT_EQ(Text(), u"1234");
    Set("W_E", "InputMode", "imNormal");
    Set("W_E", "ForbiddenChars", "\"2");
    // Setting ForbiddenChars also strips the forbidden '2' from the text already there.
    EXPECT_EQ(Text(), u"134");
    Type(u"\"z");
    EXPECT_EQ(Text(), u"134z");
}

TEST_F(EditTest, ArrowsHomeEndAndShiftSelection) {
    Set("W_E", "Caption", "hello");
    Key(37);
    Key(37);
    // Five characters put the caret at 6, and two Left presses bring it to 4, between the two l's.
    EXPECT_EQ(edit->Caret(), 4);
    Key(36, ssShift);  // Shift+Home selects from the caret to the start
    EXPECT_EQ(edit->SelStart(), 4);
    // SelStart keeps the anchor at the caret while SelEnd moves to 1, so a selection can run
    // backwards; Delete then removes "hel".
    EXPECT_EQ(edit->SelEnd(), 1);
    Key(46);
    EXPECT_EQ(Text(), u"lo");
    EXPECT_EQ(edit->Caret(), 1);
    Key(35);
    Key(39);
    // End puts the caret at 3, after "lo", and Right cannot move past the end.
    EXPECT_EQ(edit->Caret(), 3);
    Key(36);
    Key(46);
    EXPECT_EQ(Text(), u"o");
}

TEST_F(EditTest, ReadOnlyOrUnfocusedIgnoresKeys) {
    Set("W_E", "Caption", "abc");
    Set("W_E", "ReadOnly", "True");
    Key(8);
    Type(u"d");
    EXPECT_EQ(Text(), u"abc");
    Set("W_E", "ReadOnly", "False");
    edit->SetFocused(false);
    Type(u"d");
    EXPECT_EQ(Text(), u"abc");
}

TEST_F(EditTest, FocusSelectsAllAndTypingReplacesSelection) {
    Set("W_E", "Caption", "abc");
    edit->SetFocused(false);
    EXPECT_EQ(edit->SelStart(), 0);
    edit->SetFocused(true);
    // Gaining focus selects the whole text, 1 to 4 for three characters; losing focus leaves no
    // selection (SelStart 0).
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelEnd(), 4);
    Type(u"z");
    EXPECT_EQ(Text(), u"z");
}

TEST_F(EditTest, PixelLimitRejectsCharacterAndKeepsSelection) {
    Set("W_E", "MaxWidth", "45");  // room for four 10-pixel characters
    Set("W_E", "TextShiftLeft", "5");
    Set("W_E", "Caption", "abc");
    Type(u"d");
    EXPECT_EQ(Text(), u"abc");  // 40 is not below 40
    // "abcW" would be 60 wide, so this W is rejected and "abc" stays until Shift+Home selects all
    // of it.
    Type(u"W");
    Key(36, ssShift);
    Type(u"W");  // 30 wide: "W" alone fits
    EXPECT_EQ(Text(), u"W");
}

TEST_F(EditTest, PasswordCopyDoesNothingButCutStillWorks) {
    Set("W_E", "PasswordChar", "*");
    Set("W_E", "Caption", "secret");
    clipboard.SetText("before");
    edit->SelectAll();
    // 0x03 is Ctrl+C, 0x18 is Ctrl+X and 0x16 is Ctrl+V; with a password character set, copying
    // leaves the clipboard untouched.
    Type(u"\x03");
    EXPECT_EQ(clipboard.GetText(), "before");
    Type(u"\x18");
    // Cut ignores the password character and puts the real text on the clipboard.
    EXPECT_EQ(clipboard.GetText(), "secret");
    EXPECT_EQ(Text(), u"");
}

TEST_F(EditTest, CopyWithoutPasswordAndCommandForMissingGlyph) {
    Set("W_E", "Caption", "abc");
    edit->SelectAll();
    Type(u"\x03");
    EXPECT_EQ(clipboard.GetText(), "abc");
    Type(u"~");  // no glyph: a command key, not typed
    EXPECT_EQ(Text(), u"abc");
}

TEST_F(EditTest, PasteIsCutToBothLimits) {
    const struct {
        const char* clip;
        const char* maxWidth;
        std::u16string expected;
    } cases[] = {
        {"0123456789", "1000", u"ab01234567"},  // room for 8 characters
        {"0123456789", "61", u"ab0123"},        // six characters are 60 pixels, below 61
        {"line\r\nnext", "1000", u"abline  ne"},
        {"WWW", "50", u"ab"},                    // no prefix fits
    };
    // Each case resets the caption to "ab" and pastes after it, so the paste must fit the 8
    // characters left of MaxLength and stay below MaxWidth. The CR and LF arrive as two spaces,
    // and "abW" would be exactly 50.
    for (const auto& c : cases) {
        Set("W_E", "MaxWidth", c.maxWidth);
        Set("W_E", "Caption", "ab");
        clipboard.SetText(c.clip);
        Type(u"\x16");
        EXPECT_EQ(Text(), c.expected) << c.clip << " " << c.maxWidth;
    }
}

TEST_F(EditTest, PasteObeysNumbersOnly) {
    Set("W_E", "InputMode", "imNumbersOnly");
    clipboard.SetText("a1b2");
    Type(u"\x16");
    // Letters in pasted text are dropped under imNumbersOnly, leaving "12".
    EXPECT_EQ(Text(), u"12");
}

TEST_F(EditTest, MousePlacesCaretAndShiftExtends) {
    Set("W_E", "Caption", "abcdef");
    edit->MouseDown(nullptr, mbLeft, ssLeft, 25, 5);
    // x = 25 lies inside the third character, and the caret lands at 3, before it.
    EXPECT_EQ(edit->Caret(), 3);  // the third character spans 20..30
    edit->MouseMove(nullptr, ssLeft, 45, 5);
    EXPECT_EQ(edit->SelStart(), 3);
    // Dragging to x = 45, inside the fifth character, moves SelEnd to 5 while SelStart stays at
    // the press position.
    EXPECT_EQ(edit->SelEnd(), 5);
    edit->MouseUp(nullptr, mbLeft, 0, 45, 5);
    edit->MouseDown(nullptr, mbLeft, ssLeft | ssShift, 150, 5);
    // x = 150 is past the last character, so the caret goes to 7, after all six.
    EXPECT_EQ(edit->Caret(), 7);
    EXPECT_EQ(edit->SelStart(), 1);
    edit->MouseDown(nullptr, mbLeft, ssLeft | ssDouble, 5, 5);
    EXPECT_EQ(edit->SelEnd(), 7);
}

TEST_F(EditTest, CaretBlinksEveryOtherHalfSecond) {
    const struct {
        uint32_t now;
        bool shown;
    } steps[] = {{0, false}, {499, false}, {500, true}, {999, true}, {1000, false}, {1500, true}};
    for (const auto& s : steps) {
        // The caret is hidden for the first 500 ms and then toggles every 500 ms, judged from the
        // time passed to Advance.
        edit->Advance(s.now);
        EXPECT_EQ(edit->CaretShown(), s.shown) << s.now;
    }
}

TEST_F(EditTest, DrawsSelectionInItsColourAndCaret) {
    Set("W_E", "Caption", "abc");
    Set("W_E", "Color", "1");
    Set("W_E", "SelectColor", "2");
    Set("W_E", "CursorPicture", "Caret.png");
    graphic.sizes["Caret.png"] = {2, 16};
    Key(36);
    Key(39, ssShift);
    edit->Advance(500);
    edit->Draw();
    // Home then Shift+Right selects only "a", which is drawn with SelectColor 2 while "b" keeps
    // Color 1; Advance(500) makes the caret visible, so its picture is drawn.
    ASSERT_EQ(editFont.drawn.size(), 3u);
    EXPECT_EQ(editFont.drawn[0], "0,0:a#2");
    EXPECT_EQ(editFont.drawn[1], "10,0:b#1");
    EXPECT_EQ(graphic.Calls("Draw Caret.png"), std::vector<std::string>{"Draw Caret.png 8,0 a255"});
    editFont.drawn.clear();
    Set("W_E", "PasswordChar", "*");
    edit->Draw();
    // A password text is drawn as one run of '*' in the normal colour, even though "a" is still
    // selected.
    EXPECT_EQ(editFont.drawn, std::vector<std::string>{"0,0:***#1"});
}

}  // namespace
}  // namespace gw::test
