/*
 * Checks the object engine: a global registry of class descriptions, objects created by class name
 * and kept in an indexed list, parent links resolved from names, and properties read and written
 * as text through the published property lists. TestThing describes one property of each kind on
 * top of NamedObject, and the fixture registers it before each test so CreateObject can find it by
 * name. The file also covers PublishedMethods, which calls handlers by name, and the conversion
 * between UTF-8 and UTF-16.
 */
#include <gtest/gtest.h>

#include "core/object_engine.h"
#include "core/published_methods.h"
#include "core/wide_text.h"

namespace gw {
namespace {

enum Shade : int { shLight, shDark };

// A small class publishing one property of every kind.
class TestThing : public NamedObject {
public:
    // The description is built once, as a function-local static; it names NamedObject as its base,
    // so the inherited properties are listed before these.
    static const ClassInfo& StaticClass() {
        static const ClassInfo info = DescribeClass<TestThing>(
            "TTestThing", &NamedObject::StaticClass(), [](std::vector<PropInfo>& props) {
                props.push_back(FieldOrd<TestThing, bool>("Enabled", PropKind::Boolean, &TestThing::Enabled));
                // The list of names is indexed by the enum value, so its order must match shLight
                // = 0 and shDark = 1.
                props.push_back(FieldOrd<TestThing, Shade>("Shade", PropKind::Enumeration, &TestThing::Tone,
                                                           {"shLight", "shDark"}));
                props.push_back(FieldOrd<TestThing, uint8_t>("Alpha", PropKind::Byte, &TestThing::Alpha));
                props.push_back(FieldOrd<TestThing, int>("Size", PropKind::Integer, &TestThing::Size));
                props.push_back(FieldProp<TestThing>("Text", &TestThing::Text));
            });
        return info;
    }
    // Returns the static description, so the engine finds TestThing's properties through any
    // object of this type.
    const ClassInfo& ClassType() const override { return StaticClass(); }

    bool Enabled = true;
    Shade Tone = shLight;
    uint8_t Alpha = 255;
    int Size = 0;
    std::string Text;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ClassRegistry::Global().Register(TestThing::StaticClass()); }
    // The cast assumes that an object with this name exists and is a TestThing.
    TestThing& Thing(const std::string& name) { return static_cast<TestThing&>(*engine.FindObject(name)); }
    ObjectEngine engine;
};

TEST_F(EngineTest, RegistryFindsClassesByExactName) {
    // Index 0 holds the built-in base class, and class names must match exactly, case included.
    EXPECT_EQ(ClassRegistry::Global().Get(0).Name, "TKelObject");
    EXPECT_NE(ClassRegistry::Global().FindClass("TTestThing"), nullptr);
    EXPECT_EQ(ClassRegistry::Global().FindClass("ttestthing"), nullptr);
    // An unknown class gives -1 and adds no object.
    EXPECT_EQ(engine.CreateObject("a", "", "TNoSuchClass"), -1);
    EXPECT_EQ(engine.Count(), 0);
}

TEST_F(EngineTest, DuplicateNameLeavesSecondObjectUnnamed) {
    EXPECT_EQ(engine.CreateObject("a", "p", "TTestThing"), 0);
    // A second object with the same name is still created at the next index, but it is left
    // without a name; its parent name and engine pointer are set as usual.
    EXPECT_EQ(engine.CreateObject("a", "q", "TTestThing"), 1);
    ASSERT_EQ(engine.Count(), 2);
    EXPECT_EQ(engine.Object(1)->Name(), "");
    EXPECT_EQ(engine.Object(1)->ParentName, "q");
    EXPECT_EQ(engine.Object(1)->Engine, &engine);
    EXPECT_EQ(engine.IndexOf("a"), 0);
    // Renaming to a free name works; to a taken one it is refused.
    engine.Object(1)->SetName("b");
    EXPECT_EQ(engine.Object(1)->Name(), "b");
    // Renaming to a name that is already in use is refused, and the old name "b" stays.
    engine.Object(1)->SetName("a");
    EXPECT_EQ(engine.Object(1)->Name(), "b");
}

TEST_F(EngineTest, DeletingKeepsOrderAndIgnoresBadIndices) {
    for (const char* name : {"x", "y", "z"}) {
        engine.CreateObject(name, "", "TTestThing");
    }
    // Indices past the end and negative indices are ignored; deleting index 0 moves y and z down
    // by one.
    engine.DeleteByIndex(3);
    engine.DeleteByIndex(-1);
    engine.DeleteByIndex(0);
    ASSERT_EQ(engine.Count(), 2);
    EXPECT_EQ(engine.Object(0)->Name(), "y");
    EXPECT_EQ(engine.Object(1)->Name(), "z");
    engine.DeleteObject("nobody");
    EXPECT_EQ(engine.Count(), 2);
}

TEST_F(EngineTest, DeletingAParentLeavesNoDanglingPointer) {
    engine.CreateObject("parent", "", "TTestThing");
    engine.CreateObject("child", "parent", "TTestThing");
    // UpdateParents turns each ParentName into a Parent pointer; deleting the parent must then
    // clear that pointer in the child.
    engine.UpdateParents();
    ASSERT_EQ(engine.FindObject("child")->Parent, engine.FindObject("parent"));
    engine.DeleteObject("parent");
    EXPECT_EQ(engine.FindObject("child")->Parent, nullptr);
}

TEST_F(EngineTest, PropertiesConvertFromAndToText) {
    engine.CreateObject("a", "", "TTestThing");
    struct Case {
        const char* prop;
        const char* written;
        const char* read;
    };
    // Booleans and enum names are accepted in any case and read back in their canonical spelling;
    // Text is kept byte for byte, and "tag" reaches the inherited Tag property, so property names
    // also ignore case.
    const Case cases[] = {
        {"Enabled", "false", "False"}, {"Enabled", "TRUE", "True"}, {"Shade", "SHDARK", "shDark"},
        {"Alpha", "128", "128"},       {"Size", "-42", "-42"},      {"Text", " as is; ", " as is; "},
        {"tag", "7", "7"},             {"ParentName", "w", "w"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(engine.SetProp("a", c.prop, c.written)) << c.prop;
        EXPECT_EQ(engine.GetProp("a", c.prop), c.read) << c.prop << " = " << c.written;
    }
    EXPECT_EQ(Thing("a").Tone, shDark);
    EXPECT_EQ(Thing("a").Tag, 7);
    engine.SetProp("a", "Enabled", "false");
    EXPECT_FALSE(Thing("a").Enabled);
    // An unknown object is not an error: SetProp returns false and GetProp returns nullopt.
    EXPECT_FALSE(engine.SetProp("missing", "Size", "1"));
    EXPECT_EQ(engine.GetProp("missing", "Size"), std::nullopt);
}

TEST_F(EngineTest, BadTextRaisesConversionErrorAndKeepsValue) {
    engine.CreateObject("a", "", "TTestThing");
    // Each value either cannot be parsed or is out of range for its type (a byte past 255 or below
    // 0, an int that overflows), or it names a property that does not exist.
    const std::pair<const char*, const char*> bad[] = {
        {"Enabled", "yes"}, {"Shade", "shMedium"}, {"Size", "12px"}, {"Size", ""},
        {"Size", "99999999999"}, {"Alpha", "256"}, {"Alpha", "-1"}, {"Colour", "1"},
    };
    for (const auto& [prop, text] : bad) {
        EXPECT_THROW(engine.SetProp("a", prop, text), PropertyError) << prop << " = " << text;
    }
    // After the failures the fields still hold their starting values.
    EXPECT_TRUE(Thing("a").Enabled);
    EXPECT_EQ(Thing("a").Alpha, 255);
    EXPECT_EQ(Thing("a").Size, 0);
    EXPECT_THROW(engine.GetProp("a", "Colour"), PropertyError);
}

TEST_F(EngineTest, PropertiesAreListedBaseClassFirst) {
    std::vector<std::string> names;
    for (const PropInfo* p : TestThing::StaticClass().AllProps()) {
        names.push_back(p->Name);
    }
    // The inherited properties come first, then TestThing's own properties in the order they were
    // added.
    EXPECT_EQ(names, (std::vector<std::string>{"ParentName", "Name", "Tag", "Enabled", "Shade", "Alpha", "Size", "Text"}));
}

TEST(PublishedMethodsTest, CallsIgnoreCaseAndDescendantsHideAncestors) {
    std::vector<std::string> calls;
    PublishedMethods methods;
    methods.Publish("WTitle_BStart_MouseUp", [&] { calls.push_back("base"); });
    // A name that differs only in case replaces the earlier handler, so only "derived" runs.
    methods.Publish("wtitle_bstart_mouseup", [&] { calls.push_back("derived"); });
    methods.Publish("WQuit_BCancel_MouseUp", [&] { calls.push_back("cancel"); });
    EXPECT_TRUE(methods.Call("WTITLE_BSTART_MOUSEUP"));
    EXPECT_TRUE(methods.Call("wQuit_bCancel_mouseUp"));
    // A name that matches only the start of a published name is not found, and the 300-character
    // name is refused.
    EXPECT_FALSE(methods.Call("WQuit_BCancel"));
    EXPECT_FALSE(methods.Call(std::string(300, 'a')));
    EXPECT_EQ(calls, (std::vector<std::string>{"derived", "cancel"}));
}

TEST(WideTextTest, RoundTripsAndReplacesMalformedBytes) {
    const std::string text = "Caf\xC3\xA9 \xE2\x82\xAC";
    // Characters from two- and three-byte sequences decode to single UTF-16 units and encode back
    // to the same bytes.
    EXPECT_EQ(Utf8ToWide(text), u"Caf\u00E9 \u20AC");
    EXPECT_EQ(WideToUtf8(Utf8ToWide(text)), text);
    // A sequence cut short, a byte that cannot start a sequence, and a four-byte character each
    // come out as a single '?'.
    EXPECT_EQ(Utf8ToWide("a\xC3"), u"a?");
    EXPECT_EQ(Utf8ToWide("\xFF\x41"), u"?A");
    EXPECT_EQ(Utf8ToWide("\xF0\x9F\x98\x80"), u"?");
}

}  // namespace
}  // namespace gw
