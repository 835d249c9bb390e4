#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <string>

#include "platform/sdl_game_pads.h"
#include "platform/window.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The game window on the desktop. Created hidden; Show() maps it once the game is set up.
// Throws std::runtime_error with SDL's reason when no window can be opened (no display).
class SdlWindow final : public Window {
public:
    // The window class the desktop entry's StartupWMClass names.
    static constexpr const char* kWindowClass = "gullwake";

    explicit SdlWindow(const std::string& title);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool PollEvent(Event& event) override;
    bool WaitEvent(Event& event, int timeoutMs) override;
    void Show() override;
    void ApplyStyle(const WindowStyle& style) override;
    WindowStyle Placement() const override;
    void SetIcon(const WindowIcon& icon) override;
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override;
    void ShowSystemCursor(bool visible) override;
    void ShowError(const std::string& title, const std::string& message) override;

    SDL_Window* Handle() const { return window_; }

private:
    // One SDL event can give several game events (a key and its typed character).
    void Translate(const SDL_Event& sdl);
    void TranslateWindowEvent(const SDL_Event& sdl);
    void TranslateMouse(const SDL_Event& sdl);
    bool TakePending(Event& event);
    void MoveToPlace();

    SDL_Window* window_ = nullptr;
    std::deque<Event> pending_;
    SdlGamePads pads_;
    // The top-left corner a hidden framed window was asked to take, until it has taken it.
    std::optional<std::pair<int, int>> place_;
};

}  // namespace platform
