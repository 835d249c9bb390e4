#pragma once

#include "platform/clipboard.h"

namespace platform {

// The desktop clipboard through SDL (needs the video subsystem, which the window starts).
class SdlClipboard final : public Clipboard {
public:
    std::string GetText() const override;
    void SetText(const std::string& text) override;
};

}  // namespace platform
