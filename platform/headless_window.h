#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

// A window that is never shown: events come from Push (tests, the --input script), and what
// the game does to the window is recorded. Error dialogs go to stderr so a headless run that
// fails says why.
class HeadlessWindow final : public Window {
public:
    bool PollEvent(Event& event) override;
    bool WaitEvent(Event& event, int timeoutMs) override;
    void Show() override { shown_ = true; }
    void ApplyStyle(const WindowStyle& style) override { style_ = style; }
    WindowStyle Placement() const override { return style_; }
    void SetIcon(const WindowIcon& icon) override { icon_ = icon; }
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override { return caption_; }
    void ShowSystemCursor(bool visible) override { cursorVisible_ = visible; }
    void ShowError(const std::string& title, const std::string& message) override;

    void Push(const Event& event) { queue_.push_back(event); }
    bool Shown() const { return shown_; }
    const WindowStyle& Style() const { return style_; }
    const WindowIcon& Icon() const { return icon_; }
    bool SystemCursorVisible() const { return cursorVisible_; }
    int CaptionChanges() const { return captionChanges_; }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::deque<Event> queue_;
    std::vector<std::string> errors_;
    WindowStyle style_;
    WindowIcon icon_;
    std::string caption_;
    int captionChanges_ = 0;
    bool shown_ = false;
    bool cursorVisible_ = true;
};

}  // namespace platform
