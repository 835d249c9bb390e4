/*
 * Tests interface objects built one at a time through the fixture's Make with a name, a parent
 * name and a class name, then driven through property writes and direct calls. They cover the
 * shared property table, alignment against a parent or the 800 by 600 screen, setters blocked by
 * alignment or auto-size, the saved area before a change, picture placement, moving subtrees and
 * guarding against parent rings. DragTest and FocusTest set up a window in SetUp for headline
 * dragging and tab focus. Tab pages, renaming, copying and draw order come last.
 */
#include "ui/tab_form.h"
#include "ui_fixture.h"

namespace gw::test {
namespace {

using ObjectTest = UiTest;

TEST_F(ObjectTest, EveryInterfaceObjectPublishesThirtySevenProperties) {
    // The property table belongs to the class and is shared by every interface object.
    EXPECT_EQ(InterfaceObject::StaticClass().AllProps().size(), 37u);
    auto& w = Make<Form>("W", "screen", "TKelForm");
    // A new form starts hidden, with a fully opaque picture and no horizontal alignment.
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.PictureAlpha(), 255);
    EXPECT_EQ(Get("W", "HAlign"), "haNone");
}

// Each case sizes O, writes a shift, then an alignment, either on the 800 by 600 screen or inside
// P at (10, 20), 200 by 100. The shift is added after aligning: haRight gives 800-50-5=745, and
// haCenter in P gives (200-20)/2+3=93. With an odd gap the half rounds up, so (800-101)/2 gives
// 350 and (600-51)/2 gives 275.
TEST_F(ObjectTest, AlignmentAgainstParentOrScreen) {
    struct Case {
        const char* prop;
        const char* value;
        int width, height, shift;
        bool inParent;
        int left, top;
    };
    const Case cases[] = {
        {"HAlign", "haCenter", 101, 10, 0, false, 350, 0},
        {"HAlign", "haLeft", 50, 10, 7, false, 7, 0},
        {"HAlign", "haRight", 50, 10, -5, false, 745, 0},
        {"HAlign", "haCenter", 20, 10, 3, true, 93, 0},  // parent 200 wide
        {"VAlign", "vaCenter", 10, 51, 0, false, 0, 275},
        {"VAlign", "vaBottom", 10, 50, 2, true, 0, 52},   // parent 100 high
    };
    for (const Case& c : cases) {
        engine.Clear();
        auto& parent = Make<Form>("P", "screen", "TKelForm");
        parent.SetWidth(200);
        parent.SetHeight(100);
        parent.SetPosition(10, 20);
        auto& o = Make<Label>("O", c.inParent ? "P" : "screen", "TKelLabel");
        o.SetWidth(c.width);
        o.SetHeight(c.height);
        // The shift is written before the alignment, so aligning already includes it.
        Set("O", c.prop[0] == 'H' ? "ShiftLeft" : "ShiftTop", std::to_string(c.shift));
        Set("O", c.prop, c.value);
        EXPECT_EQ(o.Left(), c.left) << c.value;
        EXPECT_EQ(o.Top(), c.top) << c.value;
        // Inside P the absolute left adds P's left of 10.
        EXPECT_EQ(o.AbsLeft, c.left + (c.inParent ? 10 : 0)) << c.value;
    }
}

// haJustify sets Left to 0 and Width to the screen's 800, dropping the earlier Left of 40.
TEST_F(ObjectTest, JustifyFillsTheParentOnlyWithoutAutoSize) {
    auto& o = Make<Label>("O", "screen", "TKelLabel");
    o.SetLeft(40);
    Set("O", "HAlign", "haJustify");
    EXPECT_EQ(o.Left(), 0);
    EXPECT_EQ(o.Width(), 800);
    graphic.sizes["pic"] = {64, 32};
    auto& p = Make<Label>("P", "screen", "TKelLabel");
    Set("P", "AutoSize", "asPicture");
    Set("P", "Picture", "pic");
    Set("P", "VAlign", "vaJustify");
    // With asPicture, vaJustify does not stretch, and the height stays the picture's 32.
    EXPECT_EQ(p.Height(), 32);
}

// Horizontal alignment blocks Left but not Top. asPicture blocks Width and Height and sizes from
// the 64 by 32 picture. asCaption still blocks Width.
TEST_F(ObjectTest, SettersIgnoredWhileAlignedOrAutoSized) {
    graphic.sizes["pic"] = {64, 32};
    auto& o = Make<Label>("O", "screen", "TKelLabel");
    Set("O", "HAlign", "haLeft");
    Set("O", "Left", "123");
    EXPECT_EQ(o.Left(), 0);
    Set("O", "Top", "45");  // VAlign is vaNone: allowed
    EXPECT_EQ(o.Top(), 45);
    Set("O", "AutoSize", "asPicture");
    Set("O", "Picture", "pic");
    Set("O", "Width", "500");
    Set("O", "Height", "500");
    EXPECT_EQ(o.Width(), 64);
    EXPECT_EQ(o.Height(), 32);
    Set("O", "AutoSize", "asCaption");
    Set("O", "Width", "10");
    EXPECT_EQ(o.Width(), 64);
    // SetPosition is ignored as a whole while aligned, so Top stays 45 even though VAlign is
    // vaNone.
    o.SetPosition(5, 5);  // aligned: SetPosition does nothing either
    EXPECT_EQ(o.Top(), 45);
}

// ResetDirty starts a new change, so SavedRect keeps the bounds from before the first later write
// (left 10, top 0, right 30, bottom 20) and does not move again when Top is written.
TEST_F(ObjectTest, SavedRectKeepsTheAreaBeforeTheFirstChange) {
    auto& o = Make<Label>("O", "screen", "TKelLabel");
    Set("O", "Left", "10");
    Set("O", "Width", "20");
    Set("O", "Height", "20");
    o.ResetDirty();
    Set("O", "Left", "100");
    Set("O", "Top", "50");
    EXPECT_TRUE(o.Dirty);
    EXPECT_EQ(o.SavedRect, (Rect{10, 0, 30, 20}));
    EXPECT_EQ(o.Bounds(), (Rect{100, 50, 120, 70}));
}

// With the 101 by 51 label and the 40 by 20 picture: phaCenter gives 50-20+3=33, pvaBottom gives
// 51-20=31, and phaRight gives 101-40+3=64.
TEST_F(ObjectTest, PicturePlacementFollowsAlignmentAndShift) {
    graphic.sizes["pic"] = {40, 20};
    auto& o = Make<Label>("O", "screen", "TKelLabel");
    Set("O", "Width", "101");
    Set("O", "Height", "51");
    Set("O", "Picture", "pic");
    Set("O", "PictureHAlign", "phaCenter");
    Set("O", "PictureVAlign", "pvaBottom");
    Set("O", "PictureShiftLeft", "3");
    EXPECT_EQ(o.PictureLeft, 50 - 20 + 3);
    EXPECT_EQ(o.PictureTop, 51 - 20);
    Set("O", "PictureHAlign", "phaRight");
    EXPECT_EQ(o.PictureLeft, 101 - 40 + 3);
    // An unknown picture leaves the placement as it was.
    Set("O", "Picture", "missing");
    Set("O", "PictureHAlign", "phaLeft");
    EXPECT_EQ(o.PictureLeft, 101 - 40 + 3);
}

// Absolute positions add up along the chain: 100+5+1=106 and 200+6+2=208; IsInside tests absolute
// coordinates and counts the corner as inside.
TEST_F(ObjectTest, MovingAWindowRepositionsItsSubtree) {
    auto& w = Make<Form>("W", "screen", "TKelForm");
    auto& inner = Make<Form>("W_Inner", "W", "TKelForm");
    auto& label = Make<Label>("W_Inner_L", "W_Inner", "TKelLabel");
    inner.SetPosition(5, 6);
    label.SetPosition(1, 2);
    label.SetWidth(5);
    label.SetHeight(5);
    w.SetPosition(100, 200);
    EXPECT_EQ(label.AbsLeft, 106);
    EXPECT_EQ(label.AbsTop, 208);
    EXPECT_TRUE(label.IsInside(106, 208));
}

// A names B as its parent and B names A, so neither becomes a control of the other, and drawing or
// listing from A stops at A.
TEST_F(ObjectTest, ParentRingDoesNotRecurseForever) {
    auto& a = Make<Form>("A", "B", "TKelForm");
    auto& b = Make<Form>("B", "A", "TKelForm");
    Set("A", "Picture", "pa");
    Set("B", "Picture", "pb");
    Set("A", "Visible", "True");
    Set("B", "Visible", "True");
    // Neither window takes its own ancestor as a control, so a walk from A meets A alone.
    EXPECT_TRUE(a.Controls.empty());
    EXPECT_TRUE(b.Controls.empty());
    a.SetPosition(1, 1);
    a.Draw();
    std::string names;
    a.GetPictureNames(names);
    EXPECT_EQ(graphic.Calls("Draw"), (std::vector<std::string>{"Draw pa 1,1 a255"}));
    EXPECT_EQ(names, "pa\r\n");
    // Control lists that do form a ring still end the walk where it started.
    a.Controls = {&b};
    b.Controls = {&a};
    graphic.calls.clear();
    a.Draw();
    names.clear();
    a.GetPictureNames(names);
    EXPECT_EQ(graphic.Calls("Draw"),
              (std::vector<std::string>{"Draw pa 1,1 a255", "Draw pb 0,0 a255", "Draw pa 1,1 a255"}));
    EXPECT_EQ(names, "pa\r\npb\r\npa\r\n");
}

// The window sits at (100, 100), 300 by 200, with a label at (10, 30) inside it, and its headline
// covers the top 20 pixels across the full width.
class DragTest : public UiTest {
protected:
    void SetUp() override {
        w = &Make<Form>("W", "screen", "TKelForm");
        label = &Make<Label>("W_L", "W", "TKelLabel");
        w->SetPosition(100, 100);
        w->SetWidth(300);
        w->SetHeight(200);
        label->SetPosition(10, 30);
        Set("W", "HeadLine", "0;0;300;20;");
    }
    Form* w = nullptr;
    Label* label = nullptr;
};

// HeadLine reads four numbers, each followed by a semicolon: extra fields are dropped and missing
// ones become 0.
TEST_F(DragTest, HeadLineTextRoundTrips) {
    EXPECT_EQ(Get("W", "HeadLine"), "0;0;300;20;");
    Set("W", "HeadLine", "1;2;3;4;5;ignored");
    EXPECT_EQ(Get("W", "HeadLine"), "1;2;3;4;");
    Set("W", "HeadLine", "7;8;");
    EXPECT_EQ(Get("W", "HeadLine"), "7;8;0;0;");
}

// A press at (150, 110) is inside the headline. Moving to (170, 140) shifts the window by (20,
// 30), so it moves to (120, 130), and the label's absolute corner follows to (130, 160).
TEST_F(DragTest, PressInsideHeadLineDragsWindowAndChildren) {
    w->MouseDown(nullptr, mbLeft, ssLeft, 150, 110);
    ASSERT_TRUE(w->Dragging);
    engine.BumpDirty = false;
    w->MouseMove(nullptr, ssLeft, 170, 140);
    EXPECT_EQ(w->Left(), 120);
    EXPECT_EQ(w->Top(), 130);
    EXPECT_EQ(label->AbsLeft, 130);
    EXPECT_EQ(label->AbsTop, 160);
    EXPECT_TRUE(engine.BumpDirty);
    w->MouseMove(nullptr, ssLeft, 900, 140);  // off screen: ignored
    EXPECT_EQ(w->Left(), 120);
    w->MouseMove(nullptr, 0, 180, 150);  // button no longer held: no drag
    EXPECT_EQ(w->Left(), 120);
    w->MouseUp(nullptr, mbLeft, 0, 180, 150);
    EXPECT_FALSE(w->Dragging);
}

// The headline's edges do not count: x of 100 or 400 and y of 100 or 120 all miss, and a
// right-button press does not drag either.
TEST_F(DragTest, PressOnHeadLineBorderOrWithRightButtonDoesNotDrag) {
    const std::pair<int, int> border[] = {{100, 110}, {400, 110}, {150, 100}, {150, 120}};
    for (auto [x, y] : border) {
        w->MouseDown(nullptr, mbLeft, ssLeft, x, y);
        EXPECT_FALSE(w->Dragging) << x << "," << y;
    }
    w->MouseDown(nullptr, mbRight, 0, 150, 110);
    EXPECT_FALSE(w->Dragging);
}

// The focusable base, recording the keys that reach it.
class KeyTaker : public FocusedObject {
public:
    void KeyDown(NamedObject*, uint16_t& key, ShiftState) override { keys.push_back(key); }
    std::vector<uint16_t> keys;
};

// Three key takers E0 to E2 sit at left 0, 20 and 40, each 10 by 10, with tab orders 2, 1 and 0,
// so the tab list runs E2, E1, E0. Relink runs after all are added to build the links and the tab
// list.
class FocusTest : public UiTest {
protected:
    void SetUp() override {
        w = &Make<Form>("W", "screen", "TKelForm");
        for (int i = 0; i < 3; ++i) {
            auto object = std::make_unique<KeyTaker>();
            object->Engine = &engine;
            object->ParentName = "W";
            object->SetName("W_E" + std::to_string(i));
            object->StoreTabOrder(2 - i);
            object->SetWidth(10);
            object->SetHeight(10);
            object->SetLeft(20 * i);
            object->SetVisible(true);
            engine.AddObject(std::move(object));
        }
        Relink();
    }
    KeyTaker& E(int i) { return dynamic_cast<KeyTaker&>(*engine.FindObject("W_E" + std::to_string(i))); }
    // Tab list entries with the "W_" prefix cut off, joined in list order.
    std::string Order() {
        std::string s;
        for (FocusedObject* o : w->TabList) {
            s += o->Name().substr(2);
        }
        return s;
    }
    Form* w = nullptr;
};

// Tab from the last entry wraps to the first, and Shift+Tab from the first wraps back to the last.
TEST_F(FocusTest, TabListFollowsTabOrderAndTabWraps) {
    EXPECT_EQ(Order(), "E2E1E0");
    E(0).SetFocused(true);  // last entry
    uint16_t tab = kKeyTab;
    w->KeyDown(nullptr, tab, 0);
    EXPECT_TRUE(E(2).Focused());
    EXPECT_FALSE(E(0).Focused());
    w->KeyDown(nullptr, tab, ssShift);
    EXPECT_TRUE(E(0).Focused());
    EXPECT_FALSE(E(2).Focused());
}

// Writing 0 moves E0 first and renumbers the rest, so E2 becomes 1. In the reading state a write
// stores the number only, and the list stays put.
TEST_F(FocusTest, WritingTabOrderMovesAndRenumbers) {
    Set("W_E0", "TabOrder", "0");
    EXPECT_EQ(Order(), "E0E2E1");
    EXPECT_EQ(E(2).TabOrder(), 1);
    Set("W_E1", "TabOrder", "-5");  // clamped to the first place
    EXPECT_EQ(Order(), "E1E0E2");
    engine.State = InterfaceEngine::kReadingState;
    Set("W_E1", "TabOrder", "9");
    EXPECT_EQ(Order(), "E1E0E2");
    EXPECT_EQ(E(1).TabOrder(), 9);
}

// The press at (25, 5) lands on E1, which spans 20 to 30; focus moves to it and only it is marked
// pressed.
TEST_F(FocusTest, ClickFocusesTheControlUnderThePointer) {
    E(2).SetFocused(true);
    w->MouseDown(nullptr, mbLeft, ssLeft, 25, 5);
    EXPECT_TRUE(E(1).Focused());
    EXPECT_FALSE(E(2).Focused());
    EXPECT_TRUE(E(1).Pressed);
    EXPECT_FALSE(E(0).Pressed);
}

// Focus moves on an empty tab list do nothing, and keys reach only the focused control.
TEST_F(FocusTest, KeysGoToTheFocusedControlAndEmptyListIsHarmless) {
    auto& empty = Make<Form>("Empty", "screen", "TKelForm");
    empty.FocusNext();
    empty.FocusPrevious();
    EXPECT_TRUE(empty.TabList.empty());
    uint16_t key = 65;
    w->KeyDown(nullptr, key, 0);  // nothing focused: nothing to reach
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(E(i).keys.empty()) << i;
    }
    E(1).SetFocused(true);
    w->KeyDown(nullptr, key, 0);
    key = 66;
    w->KeyDown(nullptr, key, 0);
    EXPECT_EQ(E(1).keys, (std::vector<uint16_t>{65, 66}));
    EXPECT_TRUE(E(0).keys.empty());
    EXPECT_TRUE(E(2).keys.empty());
}

// Showing a tab page hides the others in the same group: B hides A, which is in the default group
// with it, while C, in group 1, stays visible.
TEST_F(ObjectTest, TabPagesOfOneGroupExcludeEachOther) {
    Make<Form>("W", "screen", "TKelForm");
    auto& a = Make<TabForm>("W_A", "W", "TKelTabForm");
    auto& b = Make<TabForm>("W_B", "W", "TKelTabForm");
    auto& other = Make<TabForm>("W_C", "W", "TKelTabForm");
    Set("W_C", "TabGroup", "1");
    Set("W_A", "Visible", "True");
    Set("W_C", "Visible", "True");
    Set("W_B", "Visible", "True");
    EXPECT_FALSE(a.Visible());
    EXPECT_TRUE(b.Visible());
    EXPECT_TRUE(other.Visible());
}

// Renaming a window moves its controls' ParentName with it; a rename to a name already in use is
// refused.
TEST_F(ObjectTest, RenamingAWindowMovesItsControls) {
    auto& w = Make<Form>("W", "screen", "TKelForm");
    auto& l = Make<Label>("W_L", "W", "TKelLabel");
    Make<Label>("Taken", "screen", "TKelLabel");
    Set("W", "Name", "W2");
    EXPECT_EQ(l.ParentName, "W2");
    Set("W2", "Name", "Taken");  // refused: the controls stay with the window
    EXPECT_EQ(w.Name(), "W2");
    EXPECT_EQ(l.ParentName, "W2");
}

// Assign copies the window's properties and its controls; here the control's copy is named "Copy"
// followed by "_L", with the copy as its parent and the same Caption and Left.
TEST_F(ObjectTest, CopyingAWindowCopiesItsControlsUnderNewNames) {
    auto& w = Make<Form>("W", "screen", "TKelForm");
    Make<Label>("_L", "W", "TKelLabel");
    Set("_L", "Caption", "Hello");
    Set("_L", "Left", "12");
    Set("W", "Width", "300");
    auto& copy = Make<Form>("Copy", "screen", "TKelForm");
    copy.Assign(w);
    ASSERT_EQ(copy.Controls.size(), 1u);
    EXPECT_EQ(copy.Controls[0]->Name(), "Copy_L");
    EXPECT_EQ(copy.Controls[0]->Parent, &copy);
    EXPECT_EQ(Get("Copy_L", "Caption"), "Hello");
    EXPECT_EQ(Get("Copy_L", "Left"), "12");
    EXPECT_EQ(copy.Width(), 300);
}

// The window's picture is drawn first, then the visible controls in creation order, skipping the
// hidden W_B; the controls are drawn at the window's (5, 0) because their own positions are 0.
TEST_F(ObjectTest, WindowDrawsItselfThenVisibleControlsInOrder) {
    auto& w = Make<Form>("W", "screen", "TKelForm");
    for (const char* name : {"W_A", "W_B", "W_C"}) {
        Make<Label>(name, "W", "TKelLabel");
        Set(name, "Picture", std::string("p") + name);
    }
    Set("W", "Picture", "back");
    Set("W", "Left", "5");
    Set("W_A", "Visible", "True");
    Set("W_C", "Visible", "True");
    w.Draw();
    EXPECT_EQ(graphic.Calls("Draw"),
              (std::vector<std::string>{"Draw back 5,0 a255", "Draw pW_A 5,0 a255", "Draw pW_C 5,0 a255"}));
}

}  // namespace
}  // namespace gw::test
