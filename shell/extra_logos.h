#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Where a logo's address comes from: a link (a web address, or a link file of the program
// folder), or a value of the per-user settings ("registry" source: "HIVE\Key\Path.Value").
struct LogoAddress {
    std::string text;
    bool fromSettings = false;
};

// A picture or caption shown on a window, from a "Logo" tag with "Position" and "Parent".
struct LogoLabel {
    std::string parent;
    int x = 0;
    int y = 0;
    std::string picture;
    std::string pictureMouseOn;
    std::string pictureMouseDown;
    std::string caption;
    std::optional<int> captionColour;
    std::optional<int> mouseOverColour;
};

// One child tag of "AddLogo.xml". Every child takes a slot, shown or not, so that the number in
// a label's name ("AddLogo3") is the position of its tag in the file.
struct LogoEntry {
    std::optional<LogoAddress> address;
    std::optional<LogoLabel> label;
};

// The extra logos a distributor may drop into the data folder as "AddLogo.xml". Throws
// GameError "<fileName> XML file does not has tags!" when the root has no child tags. Picture
// names that are not plain file names (a folder part, "..") are left out.
std::vector<LogoEntry> ParseLogoFile(std::string_view xml, const std::string& fileName);

// The settings key path and value name of a "registry" address: everything up to the first
// backslash is dropped (the hive), the rest is split at its first dot. {"", ""} when malformed.
std::pair<std::string, std::string> SettingsValueOf(const std::string& text);

// The slot number of a logo label's name ("AddLogo12" -> 12); -1 for any other name.
int LogoSlotOf(const std::string& controlName);

}  // namespace gw
