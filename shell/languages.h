#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/settings.h"

namespace gw {

class InterfaceEngine;

// The language files of the "lng" folder: "<code>_<order>.lng", loaded as a language's
// texts; files whose name holds "scn" are loaded with their language but not listed.
struct LanguageFileInfo {
    std::string fileName;
    std::string code;  // the first three characters, upper case
    int order = 0;     // the number between the first "_" and the following "."
    bool listed = false;
};

inline constexpr const char* kEnglishLanguage = "ENU";
inline constexpr const char* kLanguageWindow = "WLanguage";
inline constexpr const char* kLanguageRadioPrefix = "WLanguage_RB";
inline constexpr const char* kLanguageKeyPath = "Software\\Hollowpine\\GullWake";
inline constexpr const char* kLanguageValue = "LangStr";

// Every file of `fileNames` (in the order given) whose lower-cased name ends in "lng".
std::vector<LanguageFileInfo> ReadLanguageFileNames(const std::vector<std::string>& fileNames);
// The listed languages other than English, by ascending order number (ties keep file order).
std::vector<std::string> LanguagesForWindow(const std::vector<LanguageFileInfo>& files);

// Where the k-th language after English (k from 1) goes: five below the template in its
// column, the rest in a second column 200 pixels to the right starting at the template's height.
struct ButtonPlace {
    int left = 0;
    int top = 0;
};
ButtonPlace LanguageButtonPlace(int templateLeft, int templateTop, int k);

// The locale that names the desktop's language: LC_ALL, else LC_MESSAGES, else LANG, as the C
// library picks them (null or empty when unset).
std::string MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The language of `locale` ("de_DE.UTF-8") when it is among `shipped`, else English.
std::string LanguageForLocale(const std::string& locale, const std::vector<std::string>& shipped);

// The language in use and the one confirmed in the options window, the language window's
// radio buttons, and the choice kept in the user's settings.
class LanguageSwitch {
public:
    LanguageSwitch(InterfaceEngine& ui, platform::Settings& settings, std::string lngFolder);

    // The stored choice: its first three characters upper-cased, empty when none was stored.
    std::string ReadStored() const;
    // Stores the language in use (a code shorter than three characters is not written).
    void Store();

    // The codes of every language with a file in the folder (English included when shipped).
    std::vector<std::string> ShippedLanguages() const;
    // One radio button per listed language, copied from the English template (once).
    void BuildList();
    // Lays the files of the language in use over the interface, falling back to English (and
    // storing it) when none is there; checks its radio button. Nothing without the folder.
    void Apply();

    // The language window's OK: the checked radio button's language becomes the one in use,
    // applied and stored. False when it is the language already in use.
    bool ChooseChecked();
    // The options window's OK.
    void Confirm() { confirmed_ = current_; }
    // The options window's Cancel: back to the confirmed language, applied and stored. False
    // when nothing had changed.
    bool Revert();

    const std::string& Current() const { return current_; }
    const std::string& Confirmed() const { return confirmed_; }
    // Start-up: the language to use before the list is built.
    void SetCurrent(std::string code) { current_ = std::move(code); }

private:
    std::vector<LanguageFileInfo> Files() const;
    bool LoadFilesOf(const std::string& code);

    InterfaceEngine& ui_;
    platform::Settings& settings_;
    std::string lngFolder_;
    std::string current_;
    std::string confirmed_;
};

}  // namespace gw
