/*
 * GameHostImpl carries gameplay's requests to the GameWindow engine: windows and properties go to
 * the interface, sounds to the sound layer, and pictures to the surface store and archive.
 * Pictures present when MarkResidentPictures runs are recorded as resident, and FreePicture leaves
 * them loaded. Missing pictures are noted rather than thrown.
 */
#include "shell/game_host_impl.h"

#include "core/log.h"
#include "core/published_property.h"
#include "game/game_hint.h"
#include "gfx/picture_loader.h"
#include "shell/game_window.h"

namespace gw {

// Each call adds the names present at that moment and never removes any, so only pictures loaded
// before a call are protected.
void GameHostImpl::MarkResidentPictures() {
    if (!engine_.Surfaces()) {
        return;
    }
    for (const auto& record : engine_.Surfaces()->Surfaces()) {
        resident_.insert(record->Name);
    }
}

void GameHostImpl::ShowModal(const std::string& window) { engine_.ShowModal(window); }
void GameHostImpl::HideModal(const std::string& window) { engine_.Interface().HideModal(window); }

void GameHostImpl::SetProperty(const std::string& object, const std::string& property, const std::string& value) {
    // The loading bar's Position goes through ShowLoadProgress instead of a plain property set.
    if (object == GameWindow::kLevelLoadingBar && property == "Position") {
        engine_.ShowLoadProgress(object, value);
        return;
    }
    engine_.Interface().SetProp(object, property, value);
}

// A placement of -1 is passed on to ChooseHintPlacement.
void GameHostImpl::ShowWarning(const std::string& hint, int x, int y) { ShowGameHint(hint, x, -1, y); }

void GameHostImpl::CloseAllWindows() { engine_.Interface().HideModalList(); }

void GameHostImpl::CloseTopWindow() { engine_.Interface().HideTopModal(); }

std::string GameHostImpl::TopWindow() {
    const InterfaceObject* top = engine_.Interface().TopModal();
    return top != nullptr ? top->Name() : std::string();
}

// A property the object does not publish reads as empty, like a missing object.
std::string GameHostImpl::GetProperty(const std::string& object, const std::string& property) {
    try {
        // A missing object, which GetProp reports as nullopt, also reads as empty.
        return engine_.Interface().GetProp(object, property).value_or(std::string());
    } catch (const PropertyError&) {
        return {};
    }
}

void GameHostImpl::ResetInterfaceInput() { engine_.Interface().ResetInput(); }

void GameHostImpl::ShowGameHint(const std::string& hint, int x, int placement, int y) {
    InterfaceEngine& ui = engine_.Interface();
    // For an unknown hint nothing is hidden or redrawn.
    if (ui.FindObject(hint) == nullptr) {
        return;
    }
    // All ten hints and four warnings are hidden first, so that at most one hint shows.
    for (int i = 1; i <= 10; ++i) {
        ui.SetProp("WGame_Hint" + std::to_string(i), "Visible", "false");
    }
    for (int i = 1; i <= 4; ++i) {
        ui.SetProp("WGame_HWarning" + std::to_string(i), "Visible", "false");
    }
    engine_.Redraw().AddRedrawRect(kWholeScreen);
    const HintPlacement where = ChooseHintPlacement(placement, x, y);
    const InterfaceObject* top = ui.TopModal();
    // The point is made relative to the top window: x = 300 with the window's Left at 100 gives
    // 200; with no window it stays unchanged.
    const HintOrigin origin = HintOriginFor(where, x - (top ? top->Left() : 0), y - (top ? top->Top() : 0));
    // The picture changes only when the placement names one.
    if (!where.picture.empty()) {
        ui.SetProp(hint, "Picture", where.picture);
    }
    ui.SetProp(hint, "Left", std::to_string(origin.left));
    ui.SetProp(hint, "Top", std::to_string(origin.top));
    ui.SetProp(hint, "Visible", "true");
}

void GameHostImpl::PlaySound(const std::string& sample) { engine_.SoundLayer().PlaySound(sample); }

void GameHostImpl::ScheduleSound(const std::string& sample, int64_t at) {
    // A one-shot sound: all periods are 0 and repeat is false.
    engine_.SoundLayer().AddTimedSound(sample, at, 0, 0, 0, false, engine_.FrameTick());
}

void GameHostImpl::AddTimedSound(const std::string& sample, int64_t start, int period, int workPeriod,
                                 int pausePeriod) {
    engine_.SoundLayer().AddTimedSound(sample, start, pausePeriod, workPeriod, period, true, engine_.FrameTick());
}

void GameHostImpl::ClearTimedSounds() { engine_.SoundLayer().ClearTimedSounds(); }

void GameHostImpl::PlayMusic(const std::string& file, int fadeInMs, int fadeOutMs, int position) {
    engine_.SoundLayer().ChangeMusic(file, fadeOutMs, fadeInMs, position, 0, engine_.FrameTick());
}

void GameHostImpl::StopAllSound() { engine_.SoundLayer().StopAllSounds(true); }

bool GameHostImpl::HasPicture(const std::string& name) {
    return engine_.Surfaces() && engine_.Surfaces()->FindSurface(name) != nullptr;
}

void GameHostImpl::LoadPicture(const std::string& name, bool /*withAlpha*/) {
    // An already loaded picture is not loaded again; withAlpha plays no part.
    if (engine_.Surfaces() && engine_.Archive() && !HasPicture(name)) {
        // PNG pictures bring their alpha with them; JPEG ones are opaque either way.
        if (!PictureLoader(*engine_.Surfaces()).LoadPictureFromFolder(name, *engine_.Archive())) {
            engine_.Missing().Note("picture", name);
        }
    }
}

void GameHostImpl::FreePicture(const std::string& name) {
    // Resident pictures are never deleted here.
    if (engine_.Surfaces() && !IsResidentPicture(name)) {
        engine_.Surfaces()->DeleteSurface(name);
    }
}

std::optional<PicSize> GameHostImpl::PictureSizeOf(const std::string& name) {
    if (!HasPicture(name)) {
        return std::nullopt;
    }
    const SurfaceSize size = engine_.Surfaces()->GetSurfaceSize(name);
    return PicSize{size.width, size.height};
}

int GameHostImpl::PictureAlphaAt(const std::string& name, int x, int y) {
    const SurfaceRecord* record = engine_.Surfaces() ? engine_.Surfaces()->FindSurface(name) : nullptr;
    // An unknown picture or a point outside it reads as 0; a picture with no alpha reads as fully
    // opaque.
    if (record == nullptr || x < 0 || y < 0 || x >= record->Width || y >= record->Height) {
        return 0;
    }
    if (!record->HasAlpha()) {
        return 255;
    }
    // Row-major, with AlphaWidth as the stride: with AlphaWidth 64, (3, 2) gives 2*64+3 = 131; an
    // index past the buffer reads 0.
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(record->AlphaWidth) +
                           static_cast<std::size_t>(x);
    return at < record->Alpha.size() ? record->Alpha[at] : 0;
}

// The qualified name calls the global log function, not this method.
void GameHostImpl::WriteLog(const std::string& line) { gw::WriteLog(line); }

}  // namespace gw
