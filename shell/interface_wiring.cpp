// The game window's side of the interface engine: made with this window as its drawing host and
// handler object, "GullWake.li" loaded from the archive, the window's mouse and key events
// passed on, the timers of the window on top advanced and the open windows drawn each frame.
#include "assets/file_folder.h"
#include "core/kel_exception.h"
#include "core/log.h"
#include "shell/kel_game_engine.h"
#include "ui/interface_input.h"

namespace gw {

TKelInterfaceEngine& TKelGameEngine::Interface() {
    if (!interface_) {
        interfaceGraphic_ = std::make_unique<TKelSurfGraphic>();
        interfaceGraphic_->OnPlaySound = [this](const std::string& name) { SoundLayer().PlaySound(name); };
        interface_ = std::make_unique<TKelInterfaceEngine>();
        interface_->Graphic = interfaceGraphic_.get();
        interface_->Host = &handlers_;
        interface_->Clipboard = &services_.clipboard;
        PublishHandlers();
    }
    SyncInterfaceGraphic();
    return *interface_;
}

// The surface engine is made when the display opens and remade when its format changes.
void TKelGameEngine::SyncInterfaceGraphic() {
    if (!interfaceGraphic_ || graphicSurfaces_ == SurfEngine.get()) {
        return;
    }
    graphicSurfaces_ = SurfEngine.get();
    interfaceGraphic_->SetHost(nullptr);
    graphicHost_ = SurfEngine ? std::make_unique<TGraphicHost>(*SurfEngine) : nullptr;
    interfaceGraphic_->SetHost(graphicHost_.get());
}

void TKelGameEngine::PublishHandlers() {
    handlers_.Publish("WGame_BMenu_MouseUp", [this] { WGame_BMenu_MouseUp(); });
}

void TKelGameEngine::CreateInterfaceEngines() { Interface(); }

void TKelGameEngine::LoadInterface() {
    if (!FileFolder || FileFolder->IndexOf("GullWake.li") < 0) {
        return;
    }
    MemoryStream& stream = FindFileInFolder(*FileFolder, "GullWake.li");
    Interface().LoadFromText(stream.Text());
    WriteLog(Interface().GetInfo());
    WriteLog("Kel Interface Loaded Ok...");
}

void TKelGameEngine::CloseAllWindows() { Interface().HideModalList(); }

void TKelGameEngine::SetInterfaceProperty(const std::string& object, const std::string& property,
                                          const std::string& value) {
    Interface().SetProp(object, property, value);
}

void TKelGameEngine::ShowModal(const std::string& window) { Interface().ShowModal(window); }

std::vector<std::string> TKelGameEngine::OpenWindowNames() const {
    std::vector<std::string> names;
    if (interface_) {
        for (const TKelInterfaceObject* window : interface_->ModalStack()) {
            names.push_back(window->Name());
        }
    }
    return names;
}

// A script whose SetProp cannot be applied fails the one event; the error is in the log and the
// game goes on.
void TKelGameEngine::PassToInterface(const platform::Event& event) {
    try {
        DispatchInterfaceEvent(Interface(), event);
    } catch (const KelException&) {
        // Already written to the log when it was raised.
    }
}

void TKelGameEngine::AdvanceInterfaceTimers(uint32_t now) { Interface().Tick(now); }

void TKelGameEngine::DrawInterface() {
    TKelInterfaceEngine& engine = Interface();
    interfaceRects_.clear();
    engine.GetDirtyRects(interfaceRects_);
    for (const Rect& rect : interfaceRects_) {
        RedrawList.AddRedrawRect(rect);
    }
    if (engine.ScreenDirtyRect.Width() > 0 && engine.ScreenDirtyRect.Height() > 0) {
        RedrawList.AddRedrawRect(engine.ScreenDirtyRect);
    }
    engine.Draw();
}

}  // namespace gw
