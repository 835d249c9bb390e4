/*
 * Checks how the game finds, orders and applies its translations. Pure helpers turn file names
 * into language entries, place the language window's radio buttons and pick a language from the
 * desktop locale. A fixture started on the shipped data then drives the language and options
 * handlers by name and reads back captions, the stored setting and the language the engine
 * reports. Choosing a language applies and stores it at once; Cancel on the options window returns
 * to the language the window opened with, and OK makes the choice the new baseline.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "shell/languages.h"

namespace gw {
namespace {

// readme.txt is dropped and the other seven entries keep their input order, so files[1] is
// "DEU_2.LNG" (code upper-cased, order 2), files[3] is the scene file and files[6] is "ita.lng".
// The window leaves out ENU and sorts by number, not by text: DEU 2, ESP 3, RUS 4, FRA 10.
TEST(LanguageFiles, OnlyNumberedLanguageFilesOtherThanEnglishAreListedInOrder) {
    const std::vector<std::string> names = {"rus_4.lng", "readme.txt", "DEU_2.LNG", "enu_1.lng",
                                            "deu_scn.lng", "fra_10.lng", "esp_3.lng", "ita.lng"};
    const std::vector<LanguageFileInfo> files = ReadLanguageFileNames(names);
    ASSERT_EQ(files.size(), 7u);
    EXPECT_EQ(files[1].code, "DEU");
    EXPECT_EQ(files[1].order, 2);
    EXPECT_FALSE(files[3].listed);  // the scene file is loaded with German, not listed
    EXPECT_EQ(files[3].code, "DEU");
    EXPECT_FALSE(files[6].listed);  // no order number
    EXPECT_EQ(LanguagesForWindow(files), (std::vector<std::string>{"DEU", "ESP", "RUS", "FRA"}));
}

// Rows are 24 apart from the base top of 76. The first column holds k = 1 to 5 at 76 + 24k, for
// example k = 5 at 196. At k = 6 a second column starts 200 to the right, back at the base top of
// 76.
TEST(LanguageFiles, ButtonsFillTheFirstColumnThenTheSecond) {
    const struct {
        int k;
        ButtonPlace place;
    } cases[] = {{1, {60, 100}}, {5, {60, 196}}, {6, {260, 76}}, {7, {260, 100}}};
    for (const auto& c : cases) {
        const ButtonPlace place = LanguageButtonPlace(60, 76, c.k);
        EXPECT_EQ(place.left, c.place.left) << c.k;
        EXPECT_EQ(place.top, c.place.top) << c.k;
    }
}

// MessagesLocale takes the first argument that is neither null nor empty: "de_AT.UTF-8" leads to
// DEU and "ru_RU.UTF-8" wins over the later ones. "fr_FR" is not shipped and "C" names no
// language, so both fall back to ENU, as an empty locale does.
TEST(LanguageFiles, TheDesktopLocalePicksAShippedLanguageElseEnglish) {
    const std::vector<std::string> shipped = {"ENU", "DEU", "RUS"};
    EXPECT_EQ(LanguageForLocale(MessagesLocale(nullptr, "", "de_AT.UTF-8"), shipped), "DEU");
    EXPECT_EQ(LanguageForLocale(MessagesLocale("ru_RU.UTF-8", "de_DE", "fr_FR"), shipped), "RUS");
    EXPECT_EQ(LanguageForLocale(MessagesLocale(nullptr, "fr_FR.UTF-8", "de_DE"), shipped), "ENU");  // not shipped
    EXPECT_EQ(LanguageForLocale(MessagesLocale(nullptr, nullptr, "C"), shipped), "ENU");
    EXPECT_EQ(LanguageForLocale("", shipped), "ENU");
}

// The game started on the shipped data, with the language window's radio buttons at hand.
class LanguageTest : public EngineTest {
protected:
    // "?" marks an object or caption that does not exist.
    std::string Caption(const std::string& object) { return engine_.Interface().GetProp(object, "Caption").value_or("?"); }
    std::string Stored() const { return settings_.ReadString(kLanguageKeyPath, kLanguageValue, ""); }
    void Call(const char* handler) { ASSERT_TRUE(engine_.Interface().Host->Call(handler)) << handler; }
    // Checks the radio button, then presses the language window's OK handler, as a player would.
    void Choose(const std::string& code) {
        engine_.Interface().SetProp(kLanguageRadioPrefix + code, "Checked", "True");
        Call("WLanguage_BOk_MouseUp");
    }
    std::string Language() const { return engine_.Report().Language; }
};

// With the three extra files there are seven languages besides English. DEU to ITA fill the first
// column at 100 to 196, and POL and NLD start the second column at 260. None of them is checked,
// because English is in use.
TEST_F(LanguageTest, SevenLanguagesBesidesEnglishFillTwoColumns) {
    for (const char* extra : {"ita_6.lng", "pol_7.lng", "nld_8.lng"}) {
        std::ofstream(folders_.Data() + "/lng/" + extra) << "<KelInterface></KelInterface>\n";
    }
    Start();
    const struct {
        const char* code;
        int left;
        int top;
    } cases[] = {{"DEU", 60, 100}, {"FRA", 60, 124}, {"RUS", 60, 148}, {"ESP", 60, 172},
                 {"ITA", 60, 196}, {"POL", 260, 76}, {"NLD", 260, 100}};
    for (const auto& c : cases) {
        const std::string name = kLanguageRadioPrefix + std::string(c.code);
        EXPECT_EQ(engine_.Interface().GetProp(name, "Left"), std::to_string(c.left)) << name;
        EXPECT_EQ(engine_.Interface().GetProp(name, "Top"), std::to_string(c.top)) << name;
        EXPECT_EQ(engine_.Interface().GetProp(name, "Checked"), "False") << name;
    }
    EXPECT_EQ(engine_.Interface().GetProp("WLanguage_RBENU", "Checked"), "True");
    EXPECT_EQ(Caption("WLanguage_RBRUS"), "Русский");
}

// Each choice changes the captions and the stored value at once. Cancel then undoes both choices,
// back to ENU.
TEST_F(LanguageTest, ChoosingAppliesAndStoresAndCancelReturnsToTheConfirmedLanguage) {
    Start();
    EXPECT_EQ(Language(), "ENU");
    Choose("DEU");
    EXPECT_EQ(Caption("WTitle_BStartGame"), "Spielen");
    EXPECT_EQ(Stored(), "DEU");
    Choose("RUS");
    EXPECT_EQ(Caption("WTitle_BStartGame"), "Играть");
    Call("WOptions_BCancel_MouseUp");
    // Back to the language the options window opened with, every text English again.
    EXPECT_EQ(Language(), "ENU");
    EXPECT_EQ(Stored(), "ENU");
    EXPECT_EQ(Caption("WTitle_BStartGame"), "Play");
    EXPECT_EQ(Caption("WHelp_BClose"), "Close");
    EXPECT_EQ(engine_.Interface().GetProp("WLanguage_RBENU", "Checked"), "True");
    EXPECT_EQ(engine_.Interface().GetProp("WLanguage_RBRUS", "Checked"), "False");
}

// A language's scene texts come in a second, unlisted file; both are laid over the interface.
TEST_F(LanguageTest, EveryFileOfTheLanguageIsApplied) {
    // The scene file is unnumbered and never listed, yet its caption for WHelp_BClose is laid over
    // the interface together with the main German file.
    std::ofstream(folders_.Data() + "/lng/deu_scn.lng")
        << "<KelInterface><o><p n=\"Name\">WHelp_BClose</p><p n=\"Caption\">Zu</p></o></KelInterface>\n";
    Start();
    Choose("DEU");
    EXPECT_EQ(Caption("WTitle_BStartGame"), "Spielen");
    EXPECT_EQ(Caption("WHelp_BClose"), "Zu");
    EXPECT_EQ(engine_.Interface().FindObject("WLanguage_RBDEU") != nullptr, true);
}

TEST_F(LanguageTest, OkConfirmsSoCancelLaterKeepsTheChoice) {
    Start();
    Choose("FRA");
    // OK confirms FRA, so the Cancel that follows has FRA to go back to.
    Call("WOptions_BOk_MouseUp");
    Call("WOptions_BCancel_MouseUp");
    EXPECT_EQ(Language(), "FRA");
    EXPECT_EQ(Caption("WOptions_BCancel"), "Annuler");
}

TEST_F(LanguageTest, ChoosingTheLanguageInUseLoadsNothing) {
    Start();
    Choose("DEU");
    // The hand-written caption survives only if the second Choose of DEU loads no file.
    engine_.Interface().SetProp("WTitle_BStartGame", "Caption", "changed by hand");
    Choose("DEU");
    EXPECT_EQ(Caption("WTitle_BStartGame"), "changed by hand");
    EXPECT_EQ(Language(), "DEU");
}

TEST_F(LanguageTest, TheStoredLanguageSurvivesARestart) {
    Start();
    Choose("ESP");
    Call("WOptions_BOk_MouseUp");
    engine_.FormDestroy();
    // A new window on the same services has to take ESP from the stored settings alone.
    GameWindow again(Services(folders_.Data()));
    again.FormCreate();
    EXPECT_EQ(again.Report().Language, "ESP");
    EXPECT_EQ(again.Interface().GetProp("WTitle_BStartGame", "Caption"), "Jugar");
    EXPECT_EQ(again.Interface().GetProp("WLanguage_RBESP", "Checked"), "True");
}

TEST_F(LanguageTest, ALanguageWhoseFileHasGoneFallsBackToEnglishAndStoresIt) {
    // The stored code names a language whose file is removed just below, so the start falls back
    // to ENU and overwrites the stored value.
    settings_.WriteString(kLanguageKeyPath, kLanguageValue, "rus");
    std::filesystem::remove(folders_.Data() + "/lng/rus_4.lng");
    Start();
    EXPECT_EQ(Language(), "ENU");
    EXPECT_EQ(Stored(), "ENU");
    EXPECT_EQ(Caption("WTitle_BStartGame"), "Play");
}

TEST_F(LanguageTest, FirstStartTakesTheDesktopLanguageWhenShipped) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {{"ru_RU.UTF-8", "RUS"}, {"es_MX.UTF-8", "ESP"}, {"pt_BR.UTF-8", "ENU"}};
    for (const auto& c : cases) {
        // A fresh settings file for each locale means nothing is stored yet, so the locale passed
        // as the last service argument decides. pt_BR is not shipped and gives ENU.
        SettingsFile fresh(folders_.UserFile(std::string(c.locale) + ".ini"));
        GameWindow window(EngineServices{window_, display_, clock_, info_, clipboard_, opener_, fresh, random_,
                                         GamePaths(folders_.Data(), folders_.User()), {}, nullptr,
                                         c.locale});
        window.FormCreate();
        EXPECT_EQ(window.Report().Language, c.language) << c.locale;
        EXPECT_EQ(fresh.ReadString(kLanguageKeyPath, kLanguageValue, ""), c.language) << c.locale;
    }
}

TEST_F(LanguageTest, WithoutTheFolderTheInterfaceKeepsItsOwnTexts) {
    // With the folder gone, the stored DEU has no effect: the captions stay as the interface
    // defines them and no German radio button is created.
    std::filesystem::remove_all(folders_.Data() + "/lng");
    settings_.WriteString(kLanguageKeyPath, kLanguageValue, "DEU");
    Start();
    EXPECT_EQ(Caption("WTitle_BStartGame"), "Play");
    EXPECT_EQ(engine_.Interface().FindObject("WLanguage_RBDEU"), nullptr);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// The whole program: the language stored in the user's settings is the one the run reports.
TEST_F(HeadlessRunTest, TheReportNamesTheStoredLanguage) {
    // Each pass rewrites settings.ini with a single section and key, runs the whole program and
    // searches the report for the "Language" field followed by that code.
    for (const char* code : {"DEU", "FRA", "RUS", "ESP", "ENU"}) {
        std::ofstream(folders_.UserFile("settings.ini"))
            << "[" << kLanguageKeyPath << "]\n" << kLanguageValue << "=" << code << "\n";
        ASSERT_EQ(Run(Line(5)), 0) << code;
        EXPECT_NE(ReadText((folders_.Root() / "report.json").string()).find(std::string("\"Language\": \"") + code),
                  std::string::npos)
            << code;
    }
}

}  // namespace
}  // namespace gw
