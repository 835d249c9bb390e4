#include "platform/headless_window.h"

#include <cstdio>

namespace platform {

bool HeadlessWindow::PollEvent(Event& event) {
    if (queue_.empty()) {
        return false;
    }
    event = queue_.front();
    queue_.pop_front();
    return true;
}

// Nothing can arrive while waiting without a screen, so waiting never blocks.
bool HeadlessWindow::WaitEvent(Event& event, int /*timeoutMs*/) { return PollEvent(event); }

void HeadlessWindow::SetCaption(const std::string& caption) {
    caption_ = caption;
    ++captionChanges_;
}

void HeadlessWindow::ShowError(const std::string& title, const std::string& message) {
    errors_.push_back(message);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
}

}  // namespace platform
