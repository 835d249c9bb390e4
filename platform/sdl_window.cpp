#include "platform/sdl_window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/sdl_key_map.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

MouseButton ButtonFromSdl(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) {
        return MouseButton::Right;
    }
    return button == SDL_BUTTON_MIDDLE ? MouseButton::Middle : MouseButton::Left;
}

// Keys that also type a control character, as they do in a Windows text box.
char ControlCharacter(int key) {
    switch (key) {
        case vk::Back:
        case vk::Tab:
        case vk::Return:
        case vk::Escape:
            return static_cast<char>(key);
        default:
            return 0;
    }
}

// SDL falls back to drawing nowhere when no display answers; for a player that is no window
// at all, so it counts as a failure unless that driver was asked for by name.
bool InvisibleFallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    return invisible && (wanted == nullptr || std::strcmp(wanted, driver) != 0);
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title) {
    // The desktop matches the window to the game's launcher entry by this class (X11) or
    // application id (Wayland); a player's own setting wins.
    setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError());
    }
    if (InvisibleFallback()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a display: no graphical desktop found");
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + reason);
    }
    SDL_SetWindowMinimumSize(window_, 400, 300);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::TakePending(Event& event) {
    if (pending_.empty()) {
        return false;
    }
    event = pending_.front();
    pending_.pop_front();
    return true;
}

bool SdlWindow::PollEvent(Event& event) {
    SDL_Event sdl;
    while (pending_.empty() && SDL_PollEvent(&sdl) != 0) {
        Translate(sdl);
    }
    return TakePending(event);
}

bool SdlWindow::WaitEvent(Event& event, int timeoutMs) {
    SDL_Event sdl;
    if (pending_.empty() && SDL_WaitEventTimeout(&sdl, timeoutMs) != 0) {
        Translate(sdl);
    }
    return PollEvent(event);
}

void SdlWindow::Translate(const SDL_Event& sdl) {
    switch (sdl.type) {
        case SDL_QUIT:
            pending_.push_back(Event{});
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(sdl);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Event e;
            e.type = sdl.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            e.key = VirtualKeyFromSdl(sdl.key.keysym.sym);
            e.shift = ShiftFromSdl(sdl.key.keysym.mod, SDL_GetMouseState(nullptr, nullptr));
            if (e.key != 0) {
                pending_.push_back(e);
            }
            if (e.type == EventType::KeyDown && ControlCharacter(e.key) != 0) {
                pending_.push_back(Event{EventType::KeyPress, 0, ControlCharacter(e.key)});
            }
            break;
        }
        case SDL_TEXTINPUT:
            for (char c : Latin1FromUtf8(sdl.text.text)) {
                pending_.push_back(Event{EventType::KeyPress, 0, c});
            }
            break;
        default:
            if (!pads_.Translate(sdl, pending_)) {
                TranslateMouse(sdl);
            }
            break;
    }
}

void SdlWindow::TranslateWindowEvent(const SDL_Event& sdl) {
    Event e;
    switch (sdl.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            e.type = EventType::FocusLost;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            e.type = EventType::FocusGained;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            MoveToPlace();
            return;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            e.type = EventType::Exposed;
            break;
        default:
            return;
    }
    pending_.push_back(e);
}

void SdlWindow::TranslateMouse(const SDL_Event& sdl) {
    Event e;
    const int mods = SDL_GetModState();
    if (sdl.type == SDL_MOUSEMOTION) {
        e.type = EventType::MouseMove;
        e.x = sdl.motion.x;
        e.y = sdl.motion.y;
        e.shift = ShiftFromSdl(static_cast<uint32_t>(mods), sdl.motion.state);
    } else if (sdl.type == SDL_MOUSEBUTTONDOWN || sdl.type == SDL_MOUSEBUTTONUP) {
        e.type = sdl.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
        e.x = sdl.button.x;
        e.y = sdl.button.y;
        e.button = ButtonFromSdl(sdl.button.button);
        e.shift = ShiftFromSdl(static_cast<uint32_t>(mods), SDL_GetMouseState(nullptr, nullptr));
    } else if (sdl.type == SDL_MOUSEWHEEL) {
        e.type = EventType::MouseWheel;
        SDL_GetMouseState(&e.x, &e.y);
        const int notches = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
        e.wheelDelta = notches * 120;
        e.shift = ShiftFromSdl(static_cast<uint32_t>(mods), SDL_GetMouseState(nullptr, nullptr));
    } else {
        return;
    }
    pending_.push_back(e);
}

void SdlWindow::Show() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

// Making the first renderer makes the window anew for OpenGL, and SDL then puts it back in the
// middle of the screen; the place asked for while the window was hidden is taken again when
// the remade window appears, once, so that a window the player moved stays where they put it.
void SdlWindow::MoveToPlace() {
    if (place_) {
        SDL_SetWindowPosition(window_, place_->first, place_->second);
        place_.reset();
    }
}

void SdlWindow::ApplyStyle(const WindowStyle& style) {
    if (style.fullScreen) {
        SDL_SetWindowBordered(window_, SDL_FALSE);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, style.clientWidth, style.clientHeight);
    // A position of (0, 0) is what a fresh options file holds; centring is kinder there.
    if (style.left == 0 && style.top == 0) {
        place_.reset();
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowPosition(window_, style.left, style.top);
        if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) == 0) {
            place_ = std::pair{style.left, style.top};
        }
    }
}

WindowStyle SdlWindow::Placement() const {
    WindowStyle style;
    style.fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_GetWindowPosition(window_, &style.left, &style.top);
    SDL_GetWindowSize(window_, &style.clientWidth, &style.clientHeight);
    return style;
}

void SdlWindow::SetIcon(const WindowIcon& icon) {
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.rgba.size() != static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height) * 4) {
        return;
    }
    // SDL only reads the pixels while setting the icon, so they need not outlive the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::SetCaption(const std::string& caption) { SDL_SetWindowTitle(window_, caption.c_str()); }

std::string SdlWindow::Caption() const { return SDL_GetWindowTitle(window_); }

void SdlWindow::ShowSystemCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindow::ShowError(const std::string& title, const std::string& message) {
    // Also on standard error, so that a player who started the game from a terminal (or a bug
    // report that quotes it) has the message after the dialog is gone.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    SDL_ShowCursor(SDL_ENABLE);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window_);
}

}  // namespace platform
