// The title's link to the studio and the extra logos a distributor may add: both are files
// dropped into the data folder ("Hollowpine.url", "AddLogo.xml"); the game works without them.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/log.h"
#include "core/wide_text.h"
#include "gfx/picture_loader.h"
#include "shell/extra_logos.h"
#include "shell/game_window.h"
#include "shell/link_file.h"
#include "ui/form.h"

namespace gw {
namespace {

constexpr const char* kStudioLinkFile = "Hollowpine.url";
constexpr const char* kStudioLinkLabel = "WTitle_LHollowpineLink";
constexpr const char* kLogoFile = "AddLogo.xml";

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void GameWindow::PublishLinkHandlers() {
    handlers_.Publish("WTitle_LHollowpineLink_MouseUp", [this] { OpenLink(StudioLink()); });
    handlers_.Publish("AddLogoMouseUp", [this] {
        const NamedObject* sender = Interface().Sender;
        const int slot = sender != nullptr ? LogoSlotOf(sender->Name()) : -1;
        if (slot >= 0 && slot < static_cast<int>(logoUrls_.size())) {
            OpenLink(logoUrls_[static_cast<size_t>(slot)]);
        }
    });
}

std::string GameWindow::StudioLink() const {
    return ResolveLink({}, services_.paths.FindProgramFile(kStudioLinkFile));
}

// A link nobody can follow is not offered: without a link file the title shows no link.
void GameWindow::ShowStudioLink() {
    SetInterfaceProperty(kStudioLinkLabel, "Visible", StudioLink().empty() ? "false" : "true");
}

// A failing desktop opener is only logged: a link is never worth an error on screen.
void GameWindow::OpenLink(const std::string& url) {
    if (url.empty()) {
        return;
    }
    if (!services_.openExternal.Open(url)) {
        WriteLog("Cannot open " + url);
    }
}

// A faulty "AddLogo.xml" is logged and left out; the game runs on without extra logos.
void GameWindow::LoadExtraLogos() {
    logoUrls_.clear();
    const std::string path = services_.paths.FindProgramFile(kLogoFile);
    if (!std::filesystem::exists(path)) {
        return;
    }
    try {
        const std::vector<LogoEntry> entries = ParseLogoFile(ReadWholeFile(path), kLogoFile);
        for (size_t slot = 0; slot < entries.size(); ++slot) {
            const LogoEntry& entry = entries[slot];
            logoUrls_.push_back(entry.address ? LogoUrl(*entry.address) : std::string());
            if (entry.label) {
                AddLogoLabel(static_cast<int>(slot), *entry.label, !logoUrls_.back().empty());
            }
        }
    } catch (const std::exception& e) {
        WriteLog(e.what());
    }
}

std::string GameWindow::LogoUrl(const LogoAddress& address) const {
    if (!address.fromSettings) {
        return ResolveLink(address.text, services_.paths.FindProgramFile(address.text));
    }
    const auto [keyPath, valueName] = SettingsValueOf(address.text);
    const std::string url = keyPath.empty() ? std::string() : services_.settings.ReadString(keyPath, valueName, "");
    return IsWebAddress(url) ? url : std::string();
}

// A picture of the data folder under its file name, unless it is loaded already.
std::string GameWindow::LoadLogoPicture(const std::string& name) {
    if (name.empty() || !surfaces_) {
        return {};
    }
    if (surfaces_->FindSurface(name) == nullptr) {
        if (!PictureLoader(*surfaces_).LoadPictureFromFile(name, services_.paths.FindProgramFile(name))) {
            Missing().Note("picture", name);
            return {};
        }
    }
    return name;
}

void GameWindow::AddLogoLabel(int slot, const LogoLabel& logo, bool linked) {
    InterfaceEngine& ui = Interface();
    auto* window = dynamic_cast<Form*>(ui.FindObject(logo.parent));
    const std::string name = "AddLogo" + std::to_string(slot);
    if (window == nullptr || ui.CreateObject(name, logo.parent, "TKelLabel") < 0) {
        return;
    }
    ui.UpdateParents();  // the position is taken relative to the window
    ui.SetProp(name, "Alpha", "255");
    ui.SetProp(name, "Left", std::to_string(logo.x));
    ui.SetProp(name, "Top", std::to_string(logo.y));
    const std::string picture = LoadLogoPicture(logo.picture);
    if (const SurfaceRecord* surface = picture.empty() ? nullptr : surfaces_->FindSurface(picture)) {
        ui.SetProp(name, "Picture", picture);
        ui.SetProp(name, "Width", std::to_string(surface->Width));
        ui.SetProp(name, "Height", std::to_string(surface->Height));
        const std::string over = LoadLogoPicture(logo.pictureMouseOn);
        const std::string down = LoadLogoPicture(logo.pictureMouseDown);
        ui.SetProp(name, "MouseOverPicture", over.empty() ? picture : over);
        ui.SetProp(name, "MouseDownPicture", down.empty() ? picture : down);
    }
    if (!logo.caption.empty()) {
        ui.SetProp(name, "FontName", "KelUnicode");
        if (UiFont* font = Fonts().FindFont("KelUnicode")) {
            ui.SetProp(name, "Width", std::to_string(font->TextWidth(Utf8ToWide(logo.caption))));
            ui.SetProp(name, "Height", std::to_string(font->FontHeight()));
        }
        ui.SetProp(name, "Caption", logo.caption);
    }
    if (logo.captionColour) {
        ui.SetProp(name, "Color", std::to_string(*logo.captionColour));
    }
    if (logo.mouseOverColour) {
        ui.SetProp(name, "MouseOverColor", std::to_string(*logo.mouseOverColour));
    }
    if (linked) {
        ui.SetProp(name, "OnMouseUp", "ExecMethod Method=\"AddLogoMouseUp\";");
    }
    ui.SetProp(name, "Visible", "true");
    window->CollectControls();
    window->BuildTabList();
}

}  // namespace gw
