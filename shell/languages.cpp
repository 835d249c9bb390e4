/*
 * Finds the language files of the "lng" folder, picks the languages the language window lists and
 * where their radio buttons go, maps the desktop locale to a shipped language, and switches the
 * interface's texts. The free functions parse file names. LanguageSwitch lists the folder sorted,
 * passes the names through them, builds the buttons, lays a language's files over the interface
 * and keeps the choice in the settings. Apply works on current_, so it must be set first, by
 * SetCurrent, ChooseChecked or Revert; Confirm records what Revert returns to.
 */
#include "shell/languages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "core/game_error.h"
#include "core/log.h"
#include "core/text_helpers.h"
#include "ui/form.h"
#include "ui/interface_engine.h"
#include "ui/radio_button.h"

namespace gw {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The order number of "deu_2.lng"; -1 when the name has no number there, which keeps such a
// file out of the window's list.
int OrderNumber(const std::string& name) {
    const size_t underscore = name.find('_');
    // Without an underscore the dot is not searched and the name gets -1. For "deu_2.lng" the
    // underscore is at 3 and the dot at 5, so the text between is "2" and the order is 2.
    const size_t dot = underscore == std::string::npos ? underscore : name.find('.', underscore + 1);
    if (dot == std::string::npos) {
        return -1;
    }
    const std::optional<int> number = ParseInt(name.substr(underscore + 1, dot - underscore - 1));
    return number && *number >= 0 ? *number : -1;
}

// The desktop's language ("de" of "de_DE.UTF-8") and the code its file carries.
const std::map<std::string, std::string>& LocaleLanguages() {
    static const std::map<std::string, std::string> codes = {
        {"en", "ENU"}, {"de", "DEU"}, {"fr", "FRA"}, {"ru", "RUS"}, {"es", "ESP"}};
    return codes;
}

}  // namespace

std::vector<LanguageFileInfo> ReadLanguageFileNames(const std::vector<std::string>& fileNames) {
    std::vector<LanguageFileInfo> files;
    for (const std::string& name : fileNames) {
        const std::string lower = Lower(name);
        // Case is ignored, so "DEU_1.LNG" is taken; the code is still cut from the name as given.
        if (lower.size() < 3 || !lower.ends_with("lng")) {
            continue;
        }
        LanguageFileInfo info;
        info.fileName = name;
        info.code = Upper(name.substr(0, 3));
        info.order = OrderNumber(name);
        // Scene files and files without an order number are still returned, so they load with
        // their language, but they stay out of the window's list.
        info.listed = lower.find("scn") == std::string::npos && info.order >= 0;
        files.push_back(std::move(info));
    }
    return files;
}

std::vector<std::string> LanguagesForWindow(const std::vector<LanguageFileInfo>& files) {
    std::vector<LanguageFileInfo> listed;
    for (const LanguageFileInfo& file : files) {
        // Only the first listed file of each code is kept; an unlisted file of the same code does
        // not block a later listed one.
        const bool known = std::any_of(listed.begin(), listed.end(),
                                       [&](const LanguageFileInfo& f) { return f.code == file.code; });
        if (file.listed && file.code != kEnglishLanguage && !known) {
            listed.push_back(file);
        }
    }
    // Stable, so equal order numbers keep the given file order; "FRA_3.lng" and "DEU_1.lng" give
    // DEU, FRA.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const LanguageFileInfo& a, const LanguageFileInfo& b) { return a.order < b.order; });
    std::vector<std::string> codes;
    for (const LanguageFileInfo& file : listed) {
        codes.push_back(file.code);
    }
    return codes;
}

ButtonPlace LanguageButtonPlace(int templateLeft, int templateTop, int k) {
    constexpr int kRowHeight = 24;
    constexpr int kColumnWidth = 200;
    constexpr int kFirstColumnRows = 6;
    // With k from 1, k = 1 to 5 stack below the template; k = 6 starts the second column at the
    // template's top, and k = 7 goes one 24-pixel row lower.
    if (k < kFirstColumnRows) {
        return {templateLeft, templateTop + k * kRowHeight};
    }
    return {templateLeft + kColumnWidth, templateTop + (k - kFirstColumnRows) * kRowHeight};
}

std::string MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "";
}

std::string LanguageForLocale(const std::string& locale, const std::vector<std::string>& shipped) {
    // Only the first two characters count, lower-cased: "de_DE.UTF-8" gives "de", hence "DEU". An
    // empty or unknown locale, or a language that is not shipped, gives English.
    const auto found = LocaleLanguages().find(Lower(locale.substr(0, 2)));
    const bool ships = found != LocaleLanguages().end() &&
                       std::find(shipped.begin(), shipped.end(), found->second) != shipped.end();
    return ships ? found->second : kEnglishLanguage;
}

LanguageSwitch::LanguageSwitch(InterfaceEngine& ui, platform::Settings& settings, std::string lngFolder)
    : ui_(ui), settings_(settings), lngFolder_(std::move(lngFolder)) {}

std::string LanguageSwitch::ReadStored() const {
    return Upper(settings_.ReadString(kLanguageKeyPath, kLanguageValue, "").substr(0, 3));
}

void LanguageSwitch::Store() {
    if (current_.size() < 3) {
        return;
    }
    try {
        // A settings failure is only logged; the language stays in use for this run.
        settings_.WriteString(kLanguageKeyPath, kLanguageValue, current_.substr(0, 3));
    } catch (const std::exception& e) {
        WriteLog(std::string("Exception Error in TKelGameEngine.SaveLanguageToReg. ") + e.what());
    }
}

// Directory order, as the files are found; sorted so that every run and machine agrees.
std::vector<LanguageFileInfo> LanguageSwitch::Files() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code form, a missing or unreadable folder gives an empty list instead of
    // throwing when the iterator is made.
    for (const auto& item : std::filesystem::directory_iterator(lngFolder_, ec)) {
        names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return ReadLanguageFileNames(names);
}

std::vector<std::string> LanguageSwitch::ShippedLanguages() const {
    std::vector<std::string> codes;
    for (const LanguageFileInfo& file : Files()) {
        if (std::find(codes.begin(), codes.end(), file.code) == codes.end()) {
            codes.push_back(file.code);
        }
    }
    return codes;
}

void LanguageSwitch::BuildList() {
    auto* templateButton = dynamic_cast<RadioButton*>(ui_.FindObject(std::string(kLanguageRadioPrefix) + "ENU"));
    // Without the English template button or the folder, no buttons are made.
    if (!std::filesystem::is_directory(lngFolder_) || templateButton == nullptr) {
        return;
    }
    int k = 0;
    for (const std::string& code : LanguagesForWindow(Files())) {
        const std::string name = kLanguageRadioPrefix + code;
        if (ui_.FindObject(name) != nullptr) {
            continue;  // built already
        }
        // k counts only the buttons made in this call, so the first new one lands one row under
        // the template.
        ++k;
        ui_.CreateObject(name, kLanguageWindow, templateButton->ClassName());
        auto* button = dynamic_cast<RadioButton*>(ui_.FindObject(name));
        if (button == nullptr) {
            continue;
        }
        // The copy takes the template's properties, then is unchecked and moved; Apply later
        // checks the button of the language in use.
        button->Assign(*templateButton);
        button->UpdateParent();
        button->SetChecked(false);
        const ButtonPlace place = LanguageButtonPlace(templateButton->Left(), templateButton->Top(), k);
        button->SetLeft(place.left);
        button->SetTop(place.top);
    }
    // The form collects its controls again, so ChooseChecked sees the new buttons and they enter
    // the tab order.
    if (auto* window = dynamic_cast<Form*>(ui_.FindObject(kLanguageWindow))) {
        window->CollectControls();
        window->BuildTabList();
    }
}

// Every file of the language over the interface's own texts: restored once, so that a
// language's second file (its scene texts) adds to the first instead of undoing it.
bool LanguageSwitch::LoadFilesOf(const std::string& code) {
    std::vector<LanguageFileInfo> files = Files();
    std::erase_if(files, [&](const LanguageFileInfo& file) { return file.code != Upper(code); });
    if (files.empty()) {
        // With no file, the interface is left untouched and Apply can fall back.
        return false;
    }
    ui_.RestoreProperties();
    for (const LanguageFileInfo& file : files) {
        try {
            ui_.LoadOverlay((std::filesystem::path(lngFolder_) / file.fileName).string());
        } catch (const GameError& e) {
            // A file that fails to load is logged and the others still load; the result stays
            // true.
            WriteLog(e.what());
        }
    }
    return true;
}

void LanguageSwitch::Apply() {
    if (!std::filesystem::is_directory(lngFolder_)) {
        return;
    }
    if (!LoadFilesOf(current_)) {
        // English is tried once; if it has no file either, the texts stay as they were.
        current_ = kEnglishLanguage;
        Store();
        LoadFilesOf(current_);
    }
    if (auto* button = dynamic_cast<RadioButton*>(ui_.FindObject(kLanguageRadioPrefix + current_))) {
        button->SetChecked(true);
    }
}

bool LanguageSwitch::ChooseChecked() {
    const auto* window = dynamic_cast<Form*>(ui_.FindObject(kLanguageWindow));
    if (window == nullptr) {
        return false;
    }
    const std::string prefix = kLanguageRadioPrefix;
    for (const InterfaceObject* control : window->Controls) {
        const auto* button = dynamic_cast<const RadioButton*>(control);
        // The first checked button with the prefix decides; its code is the three characters after
        // the prefix, upper-cased.
        if (button == nullptr || !button->Checked() || !button->Name().starts_with(prefix)) {
            continue;
        }
        const std::string code = Upper(button->Name().substr(prefix.size(), 3));
        if (code == Upper(current_)) {
            return false;
        }
        // The confirmed language stays the one the options window opened with, so Cancel
        // returns there even after several choices.
        current_ = code;
        // Apply runs before Store, so a language without files is replaced by English before it is
        // written.
        Apply();
        Store();
        return true;
    }
    return false;
}

bool LanguageSwitch::Revert() {
    if (Upper(current_) == Upper(confirmed_)) {
        return false;
    }
    current_ = confirmed_;
    Apply();
    Store();
    return true;
}

}  // namespace gw
