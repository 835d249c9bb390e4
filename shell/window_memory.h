#pragma once

#include <optional>

#include "platform/settings.h"
#include "platform/window.h"

namespace gw {

// The window's place and size, remembered in the user's settings between runs so that the
// game opens where the player last left it.
class WindowMemory {
public:
    explicit WindowMemory(platform::Settings& settings) : settings_(settings) {}

    // The remembered place and size, when there is one that makes sense (a client area of at
    // least the smallest window and at most kMaxSide on each side).
    std::optional<platform::WindowStyle> Recall() const;
    // Puts the remembered place and size into `style` (a framed window only).
    void ApplyTo(platform::WindowStyle& style) const;
    // Remembers where `window` is now, if it is a framed window and has moved or changed size
    // since it was last remembered.
    void Remember(const platform::Window& window);

    static constexpr int kMinWidth = 400;
    static constexpr int kMinHeight = 300;
    static constexpr int kMaxSide = 16384;

private:
    platform::Settings& settings_;
};

}  // namespace gw
