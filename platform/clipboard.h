#pragma once

#include <string>

namespace platform {

// The desktop clipboard, text only (the text edit control copies and pastes through it).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// A clipboard of its own, for the headless game and tests.
class MemoryClipboard final : public Clipboard {
public:
    std::string GetText() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace platform
