// The game window's side of the interface engine: made with this window as its drawing host and
// handler object, "GullWake.li" loaded from the archive, the window's mouse and key events
// passed on, the timers of the window on top advanced and the open windows drawn each frame.
#include "assets/file_folder.h"
#include "core/game_error.h"
#include "core/log.h"
#include "shell/game_window.h"
#include "ui/interface_input.h"

namespace gw {

InterfaceEngine& GameWindow::Interface() {
    if (!interface_) {
        interfaceGraphic_ = std::make_unique<SurfaceUiGraphic>();
        interfaceGraphic_->OnPlaySound = [this](const std::string& name) { SoundLayer().PlaySound(name); };
        interfaceGraphic_->OnPostFormDraw = [this](const std::string& window) {
            if (game_) {
                game_->PostFormDraw(window, frameTick_);
            }
        };
        interface_ = std::make_unique<InterfaceEngine>();
        interface_->Graphic = interfaceGraphic_.get();
        interface_->Host = &handlers_;
        interface_->Clipboard = &services_.clipboard;
        PublishHandlers();
    }
    SyncInterfaceGraphic();
    return *interface_;
}

// The surface engine is made when the display opens and remade when its format changes.
void GameWindow::SyncInterfaceGraphic() {
    if (!interfaceGraphic_ || graphicSurfaces_ == surfaces_.get()) {
        return;
    }
    graphicSurfaces_ = surfaces_.get();
    interfaceGraphic_->SetHost(nullptr);
    graphicHost_ = surfaces_ ? std::make_unique<GraphicHost>(*surfaces_) : nullptr;
    interfaceGraphic_->SetHost(graphicHost_.get());
}

void GameWindow::CreateInterfaceEngines() { Interface(); }

void GameWindow::LoadInterface() {
    if (!archive_ || archive_->IndexOf("GullWake.li") < 0) {
        return;
    }
    MemoryStream& stream = FindFileInFolder(*archive_, "GullWake.li");
    Interface().LoadFromText(stream.Text());
    WriteLog(Interface().GetInfo());
    WriteLog("Kel Interface Loaded Ok...");
}

void GameWindow::CloseAllWindows() { Interface().HideModalList(); }

void GameWindow::SetInterfaceProperty(const std::string& object, const std::string& property,
                                          const std::string& value) {
    Interface().SetProp(object, property, value);
}

void GameWindow::ShowModal(const std::string& window) {
    if (!HasWindow(window)) {
        missing_.Note("window", window);
    }
    Interface().ShowModal(window);
}

bool GameWindow::HasWindow(const std::string& name) { return Interface().FindObject(name) != nullptr; }

// Start-up and the screen flow call this between windows, so that no button stays pressed or
// lit from the window before.
void GameWindow::ResetInterfaceInput() { Interface().ResetInput(); }

std::vector<std::string> GameWindow::OpenWindowNames() const {
    std::vector<std::string> names;
    if (interface_) {
        for (const InterfaceObject* window : interface_->ModalStack()) {
            names.push_back(window->Name());
        }
    }
    return names;
}

// A script whose SetProp cannot be applied fails the one event; the error is in the log and the
// game goes on.
void GameWindow::PassToInterface(const platform::Event& event) {
    try {
        DispatchInterfaceEvent(Interface(), event);
    } catch (const GameError&) {
        // Already written to the log when it was raised.
    }
}

void GameWindow::AdvanceInterfaceTimers(uint32_t now) { Interface().Tick(now); }

void GameWindow::DrawInterface() {
    InterfaceEngine& engine = Interface();
    interfaceRects_.clear();
    engine.GetDirtyRects(interfaceRects_);
    for (const Rect& rect : interfaceRects_) {
        redraw_.AddRedrawRect(rect);
    }
    if (engine.ScreenDirtyRect.Width() > 0 && engine.ScreenDirtyRect.Height() > 0) {
        redraw_.AddRedrawRect(engine.ScreenDirtyRect);
    }
    engine.Draw();
}

}  // namespace gw
