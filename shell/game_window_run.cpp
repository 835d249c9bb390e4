#include "assets/file_folder.h"
#include "core/game_error.h"
#include "core/log.h"
#include "gfx/picture_loader.h"
#include "ui/form.h"
#include "shell/game_window.h"

namespace gw {

void GameWindow::FormActivate() {
    // The window is activated once, when it is first shown; that runs the game.
    if (activated_) {
        return;
    }
    activated_ = true;
    RunGame();
}

void GameWindow::RunGame() {
    try {
        loading_ = true;
        WriteLog("Prepare for Game run...");
        gameStartTick_ = -1;
        if (!InitDisplayWithFallback()) {
            Terminate();
            return;
        }
        WriteLog("Init Direct Draw Ok...");
        InstallAppHandlers();
        InitSurfaceEngine();
        WriteLog("Surface mode: " + surfaces_->Format().Name());
        StartTitleMusic();
        LoadPictures();
        const uint32_t now = Now();
        gameStartTick_ = now;
        frameTick_ = now;
        stats_.LastFpsTick = now;  // the first sample covers a whole second of the run
        LoadExtraLogos();
        ShowStudioLink();
        WriteLog("Game Started...");
        OpenTitleWindow();
        CheckFreeSpace();
        MarkWholeScreenDirty();
        PrepareLevelLoadingWindow();
        CreateGame();
        StartPlayers();
        ReopenArchive();
        loading_ = false;
        ResetInterfaceInput();
    } catch (const std::exception& e) {
        stopRequested_ = true;
        AppException(GameError("Exception error in TKelGameEngine.RunGame " + std::string(e.what())).what());
    }
}

bool GameWindow::InitDisplay(int bitsPerPixel) {
    if (services_.display.Init(kScreenWidth, kScreenHeight, bitsPerPixel, options_.FullScreen())) {
        return true;
    }
    WriteLog(services_.display.LastError());
    return false;
}

// The requested depth first, then 16 bits; when neither works nothing can be shown.
bool GameWindow::InitDisplayWithFallback() {
    if (InitDisplay(options_.BitsPerPixel) || InitDisplay(16)) {
        return true;
    }
    services_.display.Release();
    WriteLog("Error in init DirectX mode FullScreen=" + std::to_string(options_.FullScreenMode));
    return false;
}

// From here on, activation changes reach the game.
void GameWindow::InstallAppHandlers() { appHandlersInstalled_ = true; }

// The surface engine in the display's pixel format, with the four work buffers: the frame
// being composed, the frame presented, the scratch of additive effects and the background.
void GameWindow::InitSurfaceEngine() {
    const SurfPixelFormat format = SurfPixelFormat::FromPlatform(services_.display.Format());
    if (surfaces_) {
        surfaces_->ChangeFormat(format);
    } else {
        surfaces_ = std::make_unique<SurfaceEngine>(format, kScreenWidth, kScreenHeight);
    }
    for (const char* name : {"MemorySurface", "MemoryBufer", "MemoryBuferAdd", "Background"}) {
        if (surfaces_->FindSurface(name) == nullptr) {
            surfaces_->AddEmptySurface(name, kScreenWidth, kScreenHeight);
        }
    }
}

// Loose pictures of the data folder, then the picture set of the archive: the names of
// "surfaces.dat" and the pictures the interface uses. The loading window comes first and
// shows its bar filling meanwhile.
void GameWindow::LoadPictures() {
    PictureLoader loader(*surfaces_);
    loader.LoadFolder(services_.paths.DataDir());
    if (archive_) {
        loader.LoadPictures(PictureNamesOf(kLoadingWindow), *archive_);
        ShowModal(kLoadingWindow);
        surfaces_->Progress = [this](int percent) { ShowLoadProgress(kLoadingBar, std::to_string(percent)); };
        loader.LoadPictureSet(*archive_, PictureNamesOf({}));
        surfaces_->Progress = nullptr;
    }
    WriteLog("Pictures from Folder Load Ok...");
    WriteLog("resource List Reinit Surfaces Ok...");
}

// The fonts' glyph sheets and the pictures of one window, or of every window when `window`
// is empty.
std::vector<std::string> GameWindow::PictureNamesOf(const std::string& window) {
    std::string all = fontEngine_ ? fontEngine_->GetPictureNames() : std::string();
    if (interface_ && window.empty()) {
        all += "\r\n" + interface_->GetAllPictureNames();
    } else if (const auto* form = interface_ ? dynamic_cast<const Form*>(interface_->FindObject(window)) : nullptr) {
        all += "\r\n";
        form->GetPictureNames(all);
    }
    std::vector<std::string> names;
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find("\r\n", start);
        end = end == std::string::npos ? all.size() : end;
        if (end > start) {
            names.push_back(all.substr(start, end - start));
        }
        start = end + 2;
    }
    return names;
}

// Sets a loading bar and shows it at once: loading runs inside one frame, so the main loop
// would show nothing until it ends. The windows are drawn over the last frame.
void GameWindow::ShowLoadProgress(const std::string& bar, const std::string& position) {
    InterfaceEngine& ui = Interface();
    if (ui.GetProp(bar, "Position") == position) {
        return;
    }
    ui.SetProp(bar, "Position", position);
    if (!surfaces_ || !services_.display.IsOpen()) {
        return;
    }
    DrawInterface();
    redraw_.CopyRects(*surfaces_, "MemoryBufer", "MemorySurface");
    PresentFrame();
    redraw_.Clear();
}

// Resets the interface input, closes every window and opens "WTitle".
void GameWindow::OpenTitleWindow() {
    ResetInterfaceInput();
    CloseAllWindows();
    ShowModal("WTitle");
}

// The level-loading window says what the start-up's loading window says, in its language.
void GameWindow::PrepareLevelLoadingWindow() {
    InterfaceEngine& ui = Interface();
    if (const std::optional<std::string> caption = ui.GetProp("WGameLoading_LLoading", "Caption")) {
        ui.SetProp("WLoadLevel_LLoadLevelText", "Caption", *caption);
    }
}

// Below 500 MB free the cat's animation frames are not cached on disk for this run.
void GameWindow::CheckFreeSpace() {
    const uint64_t freeMb = services_.systemInfo.FreeDiskBytes(services_.paths.UserDir()) / 1048576;
    WriteLog("Free Space on drive " + std::to_string(freeMb) + " Mb.");
    if (freeMb < 500) {
        options_.AnimationImages = -1;
    }
}

// Opening the archive again drops every file extracted during the start-up.
void GameWindow::ReopenArchive() {
    if (archive_) {
        const std::string name = archive_->FileName();
        archive_.reset();
        archive_ = std::make_unique<FileFolder>(name);
    }
}

}  // namespace gw
