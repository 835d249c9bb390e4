/*
 * Turns script names into the game's pad button and axis numbers. A name's position in its table
 * is the number returned, so each table must list names in the order of its pad enum.
 */
#include "platform/pad_names.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/pad_codes.h"

namespace platform {

namespace {

constexpr std::array<const char*, pad::ButtonCount> kButtons = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "up", "down", "left", "right"};
constexpr std::array<const char*, pad::AxisCount> kAxes = {"leftx", "lefty", "rightx", "righty", "lefttrigger",
                                                          "righttrigger"};

template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const std::string& name) {
    std::string lower = name;
    // Lowercases through unsigned char, as tolower requires, so "LeftShoulder" matches index 9,
    // which is pad::LeftShoulder.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto it = std::find_if(names.begin(), names.end(), [&](const char* n) { return lower == n; });
    return it != names.end() ? static_cast<int>(it - names.begin()) : -1;
}

}  // namespace

int PadButtonFromName(const std::string& name) { return IndexOf(kButtons, name); }

int PadAxisFromName(const std::string& name) { return IndexOf(kAxes, name); }

}  // namespace platform
