/*
 * Builds interface documents from strings and loads them into the fixture's engine, checking which
 * objects are created and with what properties. Doc wraps elements in a KelInterface root and O
 * writes one object element, so each test can shape a document property by property. Objects
 * appear in document order, defaults apply by exact class, and a malformed object ends creation
 * while keeping the objects before it. Overlay documents change properties of existing objects,
 * which the engine can restore later.
 */
#include "ui_fixture.h"

namespace gw::test {
namespace {

class LoaderTest : public UiTest {
protected:
    // An interface document from "o" elements: each object is (class, {name, value}...).
    static std::string Doc(const std::string& objects, const std::string& rootAttributes = "") {
        // rootAttributes goes straight after the tag name, so it has to begin with a space, as in
        // " Version=\"2.1\"".
        return "<KelInterface" + rootAttributes + ">\n" + objects + "</KelInterface>\n";
    }
    // One element per object, with a property element for each pair in order; a name may repeat,
    // as DefLine does, and no values are escaped.
    static std::string O(const std::string& cls, const std::vector<std::pair<std::string, std::string>>& props) {
        std::string s = "<o c=\"" + cls + "\">";
        for (const auto& [n, v] : props) {
            s += "<p n=\"" + n + "\">" + v + "</p>";
        }
        return s + "</o>\n";
    }
    // Object names in the engine's index order, which follows the document.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (int i = 0; i < engine.Count(); ++i) {
            out.push_back(engine.Object(i)->Name());
        }
        return out;
    }
};

// A default line is class;property;value, with spaces around the class and the property ignored
// and everything after the second semicolon kept as the value. The defaults object creates no
// object. TKelCheckBox gets no TKelLabel defaults, and W_L2's own FontName beats the default.
TEST_F(LoaderTest, DefaultsApplyPerExactClassAndOwnValuesWin) {
    engine.LoadFromText(Doc(O("TKelDefaults", {{"DefLine", "TKelLabel;FontName;Artistik"},
                                               {"DefLine", " TKelLabel ; Caption ;a;b; c"}}) +
                            O("TKelForm", {{"Name", "W"}, {"ParentName", "screen"}}) +
                            O("TKelLabel", {{"Name", "W_L1"}, {"ParentName", "W"}}) +
                            O("TKelLabel", {{"Name", "W_L2"}, {"ParentName", "W"}, {"FontName", "Digits"}}) +
                            O("TKelCheckBox", {{"Name", "W_CB"}, {"ParentName", "W"}})));
    EXPECT_EQ(Names(), (std::vector<std::string>{"W", "W_L1", "W_L2", "W_CB"}));
    EXPECT_EQ(Get("W_L1", "FontName"), "Artistik");
    EXPECT_EQ(Get("W_L1", "Caption"), "a;b; c");
    EXPECT_EQ(Get("W_L2", "FontName"), "Digits");
    EXPECT_EQ(Get("W_CB", "FontName"), "KelUnicode");
    EXPECT_EQ(Get("W_CB", "Caption"), "");
}

// The lines have two fields only, an empty class, an unknown property, and a non-number for a
// number property; each is dropped on its own.
TEST_F(LoaderTest, BadDefaultLinesAreIgnored) {
    engine.LoadFromText(Doc(O("TKelDefaults", {{"DefLine", "TKelLabel;Caption"},
                                               {"DefLine", ";Caption;x"},
                                               {"DefLine", "TKelLabel;Colour;1"},
                                               {"DefLine", "TKelLabel;Color;red"}}) +
                            O("TKelLabel", {{"Name", "L"}, {"ParentName", "screen"}, {"Tag", "3"}})));
    EXPECT_EQ(Get("L", "Caption"), "");
    // The bad Color default left Color at its initial "0", and the object's own Tag was still
    // applied.
    EXPECT_EQ(Get("L", "Color"), "0");
    EXPECT_EQ(Get("L", "Tag"), "3");
}

// Each bad object sits after two good ones and before one more good one. Loading stops at the bad
// one, so the later object never exists. The bad forms are: an extra attribute, a wrongly named
// attribute, no properties, a wrong element name, no ParentName, an empty ParentName, a wrong
// property element, a property without a name, and a wrongly named property attribute.
TEST_F(LoaderTest, MalformedObjectEndsCreationKeepingEarlierObjects) {
    const std::string first = O("TKelForm", {{"Name", "A"}, {"ParentName", "screen"}, {"Left", "5"}});
    const std::string second = O("TKelLabel", {{"Name", "A_L"}, {"ParentName", "A"}, {"Caption", "x"}});
    const std::string later = O("TKelLabel", {{"Name", "A_Later"}, {"ParentName", "A"}});
    const std::string bad[] = {
        "<o c=\"TKelLabel\" d=\"1\"><p n=\"Name\">A_X</p><p n=\"ParentName\">A</p></o>\n",
        "<o k=\"TKelLabel\"><p n=\"Name\">A_X</p><p n=\"ParentName\">A</p></o>\n",
        "<o c=\"TKelLabel\"></o>\n",
        "<x c=\"TKelLabel\"><p n=\"Name\">A_X</p></x>\n",
        "<o c=\"TKelLabel\"><p n=\"Name\">A_X</p></o>\n",  // no ParentName
        "<o c=\"TKelLabel\"><p n=\"Name\">A_X</p><p n=\"ParentName\"></p></o>\n",
        "<o c=\"TKelLabel\"><q n=\"Name\">A_X</q><p n=\"ParentName\">A</p></o>\n",
        "<o c=\"TKelLabel\"><p>A_X</p><p n=\"ParentName\">A</p></o>\n",
        "<o c=\"TKelLabel\"><p m=\"Name\">A_X</p><p n=\"ParentName\">A</p></o>\n",
    };
    for (const std::string& b : bad) {
        // The engine is cleared between runs, so the names from earlier documents don't pile up.
        engine.Clear();
        engine.LoadFromText(Doc(first + second + b + later));
        EXPECT_EQ(Names(), (std::vector<std::string>{"A", "A_L"})) << b;
        EXPECT_EQ(Get("A", "Left"), "5") << b;
        EXPECT_EQ(Get("A_L", "Caption"), "x") << b;
    }
}

// Empty text, plain text, an empty root, a foreign root, and an object left unclosed.
TEST_F(LoaderTest, DocumentsWithoutObjectsCreateNothing) {
    const std::string docs[] = {"", "just text", "<KelInterface/>", "<Other><o c=\"TKelForm\"/></Other>",
                                "<KelInterface><o c=\"TKelForm\"><p n=\"Name\">W</p>"};
    for (const std::string& d : docs) {
        engine.Clear();
        engine.LoadFromText(d);
        EXPECT_EQ(engine.Count(), 0) << d;
    }
}

// The unknown class is skipped without ending creation, unlike a malformed element.
TEST_F(LoaderTest, UnknownClassesAndBadValuesAreSkipped) {
    engine.LoadFromText(Doc(O("TKelSomething", {{"Name", "S"}, {"ParentName", "screen"}}) +
                            O("TKelLabel", {{"Name", "L"},
                                            {"ParentName", "screen"},
                                            {"Left", "ten"},
                                            {"Colour", "1"},
                                            {"Top", "12"},
                                            {"Visible", "true"}})));
    EXPECT_EQ(Names(), (std::vector<std::string>{"L"}));
    // "ten" is not a number, so Left stays 0, while Top, written after the unknown Colour, still
    // takes 12.
    EXPECT_EQ(Get("L", "Left"), "0");
    EXPECT_EQ(Get("L", "Top"), "12");
    // "true" is read as True.
    EXPECT_EQ(Get("L", "Visible"), "True");
    // A freshly loaded object is not marked dirty.
    EXPECT_FALSE(dynamic_cast<InterfaceObject&>(*engine.FindObject("L")).Dirty);
}

TEST_F(LoaderTest, ParentsControlsAndTabListsAreReadyAfterLoading) {
    engine.LoadFromText(Doc(O("TKelForm", {{"Name", "W"}, {"ParentName", "screen"}, {"Left", "100"},
                                           {"Width", "200"}, {"Height", "100"}}) +
                            O("TKelLabel", {{"Name", "W_L"}, {"ParentName", "W"}, {"Left", "5"}, {"Width", "20"},
                                            {"HAlign", "haRight"}})));
    // Loading linked the label into its form's Controls.
    auto& w = dynamic_cast<Form&>(*engine.FindObject("W"));
    ASSERT_EQ(w.Controls.size(), 1u);
    // haRight places the 20-wide label at 200-20=180 inside the form, so its own Left of 5 is
    // overridden; its absolute left is 100+180.
    EXPECT_EQ(w.Controls[0]->Left(), 180);
    EXPECT_EQ(w.Controls[0]->AbsLeft, 280);
}

TEST_F(LoaderTest, LanguageFilesRecordFirstValuesAndRestore) {
    engine.LoadFromText(Doc(O("TKelLabel", {{"Name", "L"}, {"ParentName", "screen"}, {"Caption", "Play"},
                                            {"Width", "40"}})));
    // Overlay objects use class "o" and are matched to loaded objects by Name.
    const std::string german = Doc(O("o", {{"Name", "L"}, {"Caption", "Spielen"}, {"Width", "70"}}));
    const std::string french = Doc(O("o", {{"Name", "L"}, {"Caption", "Jouer"}}));
    engine.LoadOverlayText(german);
    engine.LoadOverlayText(german);
    engine.LoadOverlayText(french);
    EXPECT_EQ(Get("L", "Caption"), "Jouer");
    EXPECT_EQ(Get("L", "Width"), "70");
    // Loading German twice and then French records one entry per changed property, Caption and
    // Width, each holding the value from before the first overlay.
    ASSERT_EQ(engine.ModProps().TagCount(), 2);
    EXPECT_EQ(engine.ModProps().GetTag(0)->Text, "Play");
    // Restoring brings back the recorded first values, including Width, which the French file
    // never touched.
    engine.RestoreProperties();
    EXPECT_EQ(Get("L", "Caption"), "Play");
    EXPECT_EQ(Get("L", "Width"), "40");
    // A second restore leaves the values as they are.
    engine.RestoreProperties();
    EXPECT_EQ(Get("L", "Caption"), "Play");
}

TEST_F(LoaderTest, InfoNamesTheFileVersion) {
    // Before any document is loaded, the file version shows as "-".
    EXPECT_EQ(engine.GetInfo(),
              "KelInterfaceInfo:\r\n\t\tKelInterface XML file: -\r\n\t\tKelInterfaceEngine: V3.07 (27.09.05)"
              "\r\n\t\tKelInterfaceClasses: V3.12 (27.09.05)");
    engine.LoadFromText(Doc("", " Version=\"2.1\""));
    EXPECT_EQ(engine.InfoText, "KelInterafce XML file: V2.1");
}

TEST_F(LoaderTest, MissingLanguageFileRaises) {
    // A language file path that does not exist raises GameError instead of being skipped.
    EXPECT_THROW(engine.LoadOverlay("/nonexistent/de.lng"), GameError);
}

}  // namespace
}  // namespace gw::test
