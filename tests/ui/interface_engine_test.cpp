/*
 * Tests the interface engine. Scripts are parsed into a queue with one tag per sender, holding one
 * child tag per command, and ExecuteScripts runs them in order. Forms open and close on a modal
 * stack, and drawing and dirty-rectangle tracking follow that stack from bottom to top. The
 * fixture's fake host records sound, bump, draw and post calls as strings, and its screen is 800
 * by 600 unless a case changes it. The expectations compare those call lists, the window stacks
 * and the rectangles.
 */
#include "ui_fixture.h"

namespace gw::test {
namespace {

class EngineTest : public UiTest {
protected:
    // Makes a form under "screen" with the given bounds and a picture named after the form, so
    // draw calls can be told apart.
    Form& Window(const std::string& name, int left, int top, int width, int height) {
        auto& w = Make<Form>(name, "screen", "TKelForm");
        w.SetPosition(left, top);
        w.SetWidth(width);
        w.SetHeight(height);
        Set(name, "Picture", name + ".png");
        return w;
    }
    // Lists the open windows from the bottom of the stack to the top.
    std::vector<std::string> Stack() {
        std::vector<std::string> out;
        for (const InterfaceObject* w : engine.ModalStack()) {
            out.push_back(w->Name());
        }
        return out;
    }
    int CommandCount() {
        // Totals the command tags inside every queued script, that is, the commands still waiting
        // to run.
        int n = 0;
        for (int i = 0; i < engine.Scripts().TagCount(); ++i) {
            n += engine.Scripts().GetTag(i)->TagCount();
        }
        return n;
    }
};

TEST_F(EngineTest, ScriptsSplitAtSemicolonsOutsideQuotes) {
    struct Case {
        const char* script;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"PlaySound Sound=\"a\";ShowModal Form=\"W\";", {"PlaySound", "ShowModal"}},
        {"PlaySound Sound=\"a\";ShowModal Form=\"W\"", {"PlaySound"}},  // no final semicolon
        {"SetProp Object=\"L\" Prop=\"Caption\" Value=\"a;b\";", {"SetProp"}},
        {"PlaySound Sound=\"a\"; ShowModal Form=\"W\";", {"PlaySound", ""}},
        {"PlaySound Sound=oops;ShowModal Form=\"W\";", {"ShowModal"}},  // malformed command dropped
        {"", {}},
    };
    // Traced: a semicolon inside quotes does not split, a command without a closing semicolon is
    // dropped, a space after a semicolon gives a command with an empty name, and an unquoted value
    // drops only that command.
    for (const Case& c : cases) {
        engine.ClearScripts();
        // Each AddScript call becomes one script tag whose Sender attribute is the first argument.
        engine.AddScript("B", c.script);
        std::vector<std::string> names;
        for (int i = 0; i < engine.Scripts().TagCount(); ++i) {
            const XmlTag& s = *engine.Scripts().GetTag(i);
            EXPECT_EQ(s.AttributeByName("Sender")->Value, "B");
            for (int k = 0; k < s.TagCount(); ++k) {
                names.push_back(s.GetTag(k)->Name);
            }
        }
        EXPECT_EQ(names, c.names) << c.script;
    }
    engine.ClearScripts();
    engine.AddScript("B", "SetProp Object=\"L\" Prop=\"Caption\" Value=\"a;b\";");
    // The quoted value keeps its semicolon and loses its quotes.
    EXPECT_EQ(engine.Scripts().GetTag(0)->GetTag(0)->AttributeByName("Value")->Value, "a;b");
}

TEST_F(EngineTest, CommandsRunInOrderAndIgnoreWhatTheyCannotDo) {
    Window("W1", 0, 0, 100, 100);
    Window("W2", 0, 0, 100, 100);
    Make<Label>("W1_L", "W1", "TKelLabel");
    std::vector<std::string> handled;
    host.Publish("WTitle_BStart_MouseUp", [&] { handled.push_back("start"); });
    // These must be ignored: the unpublished Missing, the unknown object Nobody, a SetProp without
    // Value, an unknown command and a ShowModal without Form. The stack still holds W1 and W2
    // after the HideModalList that has a Form attribute.
    engine.AddScript("x",
                     "PlaySound Sound=\"a.ogg\";ShowModal Form=\"W1\";ShowModal Form=\"W2\";"
                     "ExecMethod Method=\"wtitle_bstart_mouseup\";ExecMethod Method=\"Missing\";"
                     "SetProp Object=\"W1_L\" Prop=\"Caption\" Value=\"Hi\";SetProp Object=\"Nobody\" Prop=\"X\" Value=\"1\";"
                     "SetProp Object=\"W1_L\" Prop=\"Caption\";Unknown Form=\"W1\";HideModalList Form=\"W1\";"
                     "ShowModal;PlaySound Sound=\"b.ogg\";");
    engine.ExecuteScripts();
    EXPECT_EQ(graphic.Calls("Sound"), (std::vector<std::string>{"Sound a.ogg", "Sound b.ogg"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"W1", "W2"}));
    // ExecMethod found the handler despite the lower-case name, so method names match regardless
    // of case.
    EXPECT_EQ(handled, (std::vector<std::string>{"start"}));
    EXPECT_EQ(Get("W1_L", "Caption"), "Hi");
    // Running the scripts empties the queue.
    EXPECT_EQ(engine.Scripts().TagCount(), 0);
}

TEST_F(EngineTest, FailingSetPropRaisesAndEmptiesTheQueue) {
    Make<Label>("L", "screen", "TKelLabel");
    engine.AddScript("a", "SetProp Object=\"L\" Prop=\"Left\" Value=\"1\";");
    // Script b fails at its first command, so its second command never runs; the queue is emptied
    // anyway.
    engine.AddScript("b", "SetProp Object=\"L\" Prop=\"Left\" Value=\"wide\";SetProp Object=\"L\" Prop=\"Top\" Value=\"2\";");
    EXPECT_THROW(engine.ExecuteScripts(), PropertyError);
    EXPECT_EQ(Get("L", "Left"), "1");
    EXPECT_EQ(Get("L", "Top"), "0");
    EXPECT_EQ(engine.Scripts().TagCount(), 0);
    engine.ExecuteScripts();  // nothing runs a second time
    EXPECT_EQ(Get("L", "Top"), "0");
}

TEST_F(EngineTest, ScriptsQueuedWhileRunningAreDiscarded) {
    // This handler queues a new script from inside ExecuteScripts; the expectations show that it
    // is neither run nor kept.
    host.Publish("Requeue", [&] { engine.AddScript("h", "PlaySound Sound=\"late\";"); });
    host.Publish("Reset", [&] { engine.Clear(); });
    engine.AddScript("a", "ExecMethod Method=\"Requeue\";PlaySound Sound=\"now\";");
    engine.ExecuteScripts();
    EXPECT_EQ(graphic.Calls("Sound"), (std::vector<std::string>{"Sound now"}));
    // CommandCount 0 shows that the script queued by the handler was dropped rather than left for
    // the next run.
    EXPECT_EQ(CommandCount(), 0);
    // A handler may even clear the engine while its script runs.
    engine.AddScript("a", "ExecMethod Method=\"Reset\";PlaySound Sound=\"after\";");
    engine.ExecuteScripts();
    // The command after the handler's Clear still runs, so clearing does not cut short the running
    // script.
    EXPECT_EQ(graphic.Calls("Sound").back(), "Sound after");
}

TEST_F(EngineTest, ModalStackOperations) {
    for (const char* name : {"W1", "W2", "W3", "W4"}) {
        Window(name, 0, 0, 50, 50);
    }
    engine.ShowModal("W1");
    engine.ShowModal("W2");
    engine.ShowModal("W3");
    engine.ShowModal("W1");  // open, not on top: nothing
    engine.ShowModal("Nobody");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"W1", "W2", "W3"}));
    EXPECT_TRUE(engine.TopModal()->Visible());
    // HideTopModal takes W3 off the stack but keeps it as an object.
    engine.HideTopModal();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"W1", "W2"}));
    EXPECT_FALSE(engine.FindObject("W3") == nullptr);
    // ChangeModalTop swaps the top window, W2, for W4.
    engine.ChangeModalTop("W4");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"W1", "W4"}));
    engine.ShowModal("W2");
    engine.HideModal("W4");  // closes W2 above it too
    EXPECT_EQ(Stack(), (std::vector<std::string>{"W1"}));
    engine.ShowModal("W2");
    engine.ShowModal("W3");
    engine.HideModal("W1");  // the bottom window: everything closes
    EXPECT_TRUE(Stack().empty());
    for (const char* name : {"W1", "W2", "W3"}) {
        // Windows closed because an open window below them was hidden are also made invisible.
        EXPECT_FALSE(dynamic_cast<InterfaceObject&>(*engine.FindObject(name)).Visible()) << name;
    }
    // On an empty stack, or for a window that is not open, these calls change nothing.
    engine.HideModal("W1");
    engine.HideModalList();
    engine.ChangeModalTop("W1");  // empty stack: nothing
    EXPECT_TRUE(Stack().empty());
}

TEST_F(EngineTest, ChangeModalSwapsWindowsAndRedrawsTheScreen) {
    Window("W1", 0, 0, 50, 50);
    Window("W2", 10, 10, 50, 50);
    engine.ShowModal("W1");
    engine.Draw();
    engine.ChangeModal("W1", "W2");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"W2"}));
    // Changing windows marks the whole 800 by 600 screen dirty and flags the bump layer for
    // redrawing.
    EXPECT_EQ(engine.ScreenDirtyRect, (Rect{0, 0, 800, 600}));
    EXPECT_TRUE(engine.BumpDirty);
    engine.ChangeModal("Nobody", "W1");  // closes everything, then opens W1
    EXPECT_EQ(Stack(), (std::vector<std::string>{"W1"}));
}

TEST_F(EngineTest, HidingAWindowRedrawsTheUncoveredAreaOnTheOneBelow) {
    auto& w1 = Window("W1", 0, 0, 400, 400);
    Window("W2", 100, 100, 50, 60);
    engine.ShowModal("W1");
    engine.ShowModal("W2");
    engine.Draw();
    engine.HideModal("W2");
    EXPECT_TRUE(w1.Dirty);
    // SavedRect holds W2's area as left, top, right, bottom: 100 + 50 = 150 and 100 + 60 = 160.
    EXPECT_EQ(w1.SavedRect, (Rect{100, 100, 150, 160}));
    std::vector<Rect> rects;
    engine.GetDirtyRects(rects);
    // The uncovered area comes first, then W1's own rectangle because W1 is dirty.
    EXPECT_EQ(rects, (std::vector<Rect>{{100, 100, 150, 160}, {0, 0, 400, 400}}));
}

TEST_F(EngineTest, DirtyControlsReportBothAreas) {
    Window("W", 0, 0, 400, 400);
    auto& inner = Make<Form>("W_In", "W", "TKelForm");
    auto& l = Make<Label>("W_L", "W", "TKelLabel");
    auto& deep = Make<Label>("W_In_L", "W_In", "TKelLabel");
    for (InterfaceObject* o : {static_cast<InterfaceObject*>(&inner), static_cast<InterfaceObject*>(&l),
                                   static_cast<InterfaceObject*>(&deep)}) {
        o->SetWidth(10);
        o->SetHeight(10);
    }
    engine.ShowModal("W");
    engine.Draw();
    std::vector<Rect> rects;
    engine.GetDirtyRects(rects);
    // Right after Draw nothing is dirty.
    EXPECT_TRUE(rects.empty());
    l.SetLeft(50);
    deep.SetTop(20);
    // Each moved control reports its new rectangle and then the one it left: the deep label at top
    // 20 and the label at left 50, both moved from 0,0.
    engine.GetDirtyRects(rects);
    // Engine order: the inner window's label first, then W_L.
    EXPECT_EQ(rects, (std::vector<Rect>{{0, 20, 10, 30}, {0, 0, 10, 10}, {50, 0, 60, 10}, {0, 0, 10, 10}}));
}

TEST_F(EngineTest, DrawPaintsOpenWindowsBottomFirstThenResets) {
    Window("W1", 0, 0, 100, 100);
    Window("W2", 5, 5, 50, 50);
    Window("Closed", 0, 0, 10, 10);
    auto& l = Make<Label>("W2_L", "W2", "TKelLabel");
    Set("W2_L", "Picture", "button");
    Set("W2_L", "BumpMapPicture", "bump");
    Set("W2_L", "Visible", "True");
    l.SetPosition(1, 1);
    engine.ShowModal("W1");
    engine.ShowModal("W2");
    engine.Draw();
    // The bump pass covers every open window and its controls first, bottom window first, then
    // each window is drawn and posted before the next. The label at 1,1 inside W2 at 5,5 lands at
    // 6,6, the closed window draws nothing, and the double space marks an empty bump picture.
    EXPECT_EQ(graphic.calls, (std::vector<std::string>{"Bump W1.png  0,0", "Bump W2.png  5,5", "Bump button bump 6,6",
                                                       "Draw W1.png 0,0 a255", "Post W1", "Draw W2.png 5,5 a255",
                                                       "Draw button 6,6 a255", "Post W2"}));
    EXPECT_FALSE(engine.BumpDirty);
    EXPECT_FALSE(l.Dirty);
    // Draw clears the bump flag, each control's dirty flag and the screen dirty rectangle.
    EXPECT_EQ(engine.ScreenDirtyRect, Rect{});
    graphic.calls.clear();
    engine.Draw();  // no bump layer without a change
    EXPECT_TRUE(graphic.Calls("Bump").empty());
}

TEST_F(EngineTest, InputWithoutWindowsDoesNothing) {
    engine.AddScript("x", "PlaySound Sound=\"queued\";");
    engine.MouseDown(nullptr, mbLeft, ssLeft, 1, 1);
    uint16_t key = 13;
    engine.KeyDown(nullptr, key, 0);
    EXPECT_TRUE(graphic.Calls("Sound").empty());
    // With no window open, input neither plays sounds nor runs the queued script, which stays in
    // the queue.
    EXPECT_EQ(engine.Scripts().TagCount(), 1);
}

TEST_F(EngineTest, DeletingControlsAndWindows) {
    Window("W", 0, 0, 100, 100);
    Make<Label>("W_A", "W", "TKelLabel");
    Make<Form>("W_In", "W", "TKelForm");
    Make<Label>("W_In_L", "W_In", "TKelLabel");
    Window("Other", 0, 0, 10, 10);
    engine.ShowModal("W");
    engine.ShowModal("Other");
    engine.DeleteObject("W_A");
    auto& w = dynamic_cast<Form&>(*engine.FindObject("W"));
    // Deleting W_A removes it from its form's Controls, leaving only W_In.
    ASSERT_EQ(w.Controls.size(), 1u);
    EXPECT_EQ(w.Controls[0]->Name(), "W_In");
    engine.DeleteObject("W");  // open but not on top: only W leaves the stack
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Other"}));
    // A Count of 1 shows that W_In and W_In_L went with W, leaving only Other.
    EXPECT_EQ(engine.Count(), 1);
    // The click runs against the stack as it is after the deletions; the case only needs the call
    // to return.
    engine.MouseDown(nullptr, mbLeft, ssLeft, 1, 1);
}

TEST_F(EngineTest, DeletingAWindowThatNamesItselfAsParent) {
    Make<Form>("Self", "Self", "TKelForm");
    Make<Label>("Self_L", "Self", "TKelLabel");
    // A form listed as its own parent is deleted together with its label, and no objects remain.
    engine.DeleteObject("Self");
    EXPECT_EQ(engine.Count(), 0);
}

TEST_F(EngineTest, PictureNamesAreListedOnceInOrderOfUse) {
    Window("W1", 0, 0, 10, 10);
    Make<Label>("W1_L", "W1", "TKelLabel");
    Set("W1_L", "Picture", "btn");
    Set("W1_L", "MouseOverPicture", "W1.png");
    Window("W2", 0, 0, 10, 10);
    // Replacing W2's picture with btn drops W2.png from the list, and W1.png, used again as W1_L's
    // MouseOverPicture, appears only once.
    Set("W2", "Picture", "btn");
    EXPECT_EQ(engine.GetAllPictureNames(), "W1.png\r\nbtn");
}

TEST_F(EngineTest, NewScreenSizeRealignsWindows) {
    auto& w = Make<Form>("W", "screen", "TKelForm");
    Set("W", "Width", "200");
    Set("W", "HAlign", "haCenter");
    // haCenter puts the left edge at (800 - 200) / 2 = 300.
    EXPECT_EQ(w.Left(), 300);
    graphic.screenWidth = 1000;
    engine.UpdateScreenSize();
    EXPECT_EQ(engine.ScreenWidth, 1000);
    // UpdateScreenSize reads the host's new width and centres the window again: (1000 - 200) / 2 =
    // 400.
    EXPECT_EQ(w.Left(), 400);
}

}  // namespace
}  // namespace gw::test
