#include "shell/window_memory.h"

#include "core/text_helpers.h"

#include <charconv>
#include <string>

namespace gw {
namespace {

constexpr const char* kKeyPath = "Software\\GullWake\\Window";

std::optional<int> ReadNumber(const platform::Settings& settings, const char* name) {
    return ParseInt(settings.ReadString(kKeyPath, name, ""));
}

bool SamePlace(const platform::WindowStyle& a, const platform::WindowStyle& b) {
    return a.left == b.left && a.top == b.top && a.clientWidth == b.clientWidth && a.clientHeight == b.clientHeight;
}

}  // namespace

std::optional<platform::WindowStyle> WindowMemory::Recall() const {
    const auto left = ReadNumber(settings_, "Left");
    const auto top = ReadNumber(settings_, "Top");
    const auto width = ReadNumber(settings_, "Width");
    const auto height = ReadNumber(settings_, "Height");
    if (!left || !top || !width || !height) {
        return std::nullopt;
    }
    // A hand-edited or damaged file must not give a window nobody can see or grab.
    if (*width < kMinWidth || *height < kMinHeight || *width > kMaxSide || *height > kMaxSide ||
        *left < -kMaxSide || *left > kMaxSide || *top < -kMaxSide || *top > kMaxSide) {
        return std::nullopt;
    }
    platform::WindowStyle style;
    style.left = *left;
    style.top = *top;
    style.clientWidth = *width;
    style.clientHeight = *height;
    return style;
}

void WindowMemory::ApplyTo(platform::WindowStyle& style) const {
    const auto remembered = Recall();
    if (style.fullScreen || !remembered) {
        return;
    }
    style.left = remembered->left;
    style.top = remembered->top;
    style.clientWidth = remembered->clientWidth;
    style.clientHeight = remembered->clientHeight;
}

void WindowMemory::Remember(const platform::Window& window) {
    const platform::WindowStyle now = window.Placement();
    // Without a memory the window opened at the options' place and size; a run that left it
    // there (a headless one, say) has nothing to remember.
    if (now.fullScreen || SamePlace(Recall().value_or(platform::WindowStyle{}), now)) {
        return;
    }
    settings_.WriteString(kKeyPath, "Left", std::to_string(now.left));
    settings_.WriteString(kKeyPath, "Top", std::to_string(now.top));
    settings_.WriteString(kKeyPath, "Width", std::to_string(now.clientWidth));
    settings_.WriteString(kKeyPath, "Height", std::to_string(now.clientHeight));
}

}  // namespace gw
