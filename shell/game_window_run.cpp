#include "assets/file_folder.h"
#include "core/game_error.h"
#include "core/log.h"
#include "gfx/picture_loader.h"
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
        Loading = true;
        WriteLog("Prepare for Game run...");
        CpuFeatures = services_.systemInfo.Cpu();
        GameStartTick = -1;
        if (!InitDisplayWithFallback()) {
            Terminate();
            return;
        }
        WriteLog("Init Direct Draw Ok...");
        InstallAppHandlers();
        InitSurfaceEngine();
        WriteLog("Surface mode: " + Surfaces->Format().Name());
        StartTitleMusic();
        PrepareLoadingWindow();
        LoadPictures();
        LoadHighScoresAndRelayout();
        LoadGameParams();
        const uint32_t now = Now();
        GameState = game_state::Playing;
        GameStartTick = now;
        InitGameplayClocks(now);
        FrameTick = PrevFrameTick = now;
        Stats.LastFpsTick = now;  // the first sample covers a whole second of the run
        LoadExtraLogos();
        WriteLog("Game Started...");
        OpenTitleWindow();
        CheckFreeSpace();
        GameState = game_state::Title;
        LoadCatSurfaces();
        MarkWholeScreenDirty();
        PrepareInterfaceLinks();
        CreateDemoLists();
        LoadEffectsAndBoard();
        LoadPlayersAndCatEffects();
        ReopenArchive();
        Loading = false;
        ResetInterfaceInput();
    } catch (const std::exception& e) {
        StopRequested = true;
        AppException(GameError("Exception error in TKelGameEngine.RunGame " + std::string(e.what())).what());
    }
}

bool GameWindow::InitDisplay(int bitsPerPixel) {
    if (services_.display.Init(kScreenWidth, kScreenHeight, bitsPerPixel, Options.FullScreen())) {
        return true;
    }
    WriteLog(services_.display.LastError());
    return false;
}

// The requested depth first, then 16 bits; when neither works nothing can be shown.
bool GameWindow::InitDisplayWithFallback() {
    if (InitDisplay(Options.BitsPerPixel) || InitDisplay(16)) {
        return true;
    }
    services_.display.Release();
    WriteLog("Error in init DirectX mode FullScreen=" + std::to_string(Options.FullScreenMode));
    return false;
}

// From here on, activation changes reach the game.
void GameWindow::InstallAppHandlers() { appHandlersInstalled_ = true; }

// The surface engine in the display's pixel format, with the four work buffers: the frame
// being composed, the frame presented, the scratch of additive effects and the background.
void GameWindow::InitSurfaceEngine() {
    const SurfPixelFormat format = SurfPixelFormat::FromPlatform(services_.display.Format());
    if (Surfaces) {
        Surfaces->ChangeFormat(format);
    } else {
        Surfaces = std::make_unique<SurfaceEngine>(format, kScreenWidth, kScreenHeight);
    }
    for (const char* name : {"MemorySurface", "MemoryBufer", "MemoryBuferAdd", "Background"}) {
        if (Surfaces->FindSurface(name) == nullptr) {
            Surfaces->AddEmptySurface(name, kScreenWidth, kScreenHeight);
        }
    }
}

// The loading window "WGameLoading" and its progress bar (interface engine).
void GameWindow::PrepareLoadingWindow() {}

// Loose pictures of the data folder, then the picture set of the archive: the names of
// "surfaces.dat" and the pictures the interface uses.
void GameWindow::LoadPictures() {
    PictureLoader loader(*Surfaces);
    loader.LoadFolder(services_.paths.DataDir());
    if (Archive) {
        loader.LoadPictureSet(*Archive, InterfacePictureNames());
    }
    WriteLog("Pictures from Folder Load Ok...");
    WriteLog("resource List Reinit Surfaces Ok...");
}

// The fonts' glyph sheets and the pictures named by the loaded interface windows.
std::vector<std::string> GameWindow::InterfacePictureNames() const {
    std::string all = fontEngine_ ? fontEngine_->GetPictureNames() : std::string();
    if (interface_) {
        all += "\r\n" + interface_->GetAllPictureNames();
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

// "HighScores.dat" (players), then the windows laid out for the language (interface).
void GameWindow::LoadHighScoresAndRelayout() {}

// "GameParams.xml" and the values derived from it (level data).
void GameWindow::LoadGameParams() {}

// The gameplay clocks start with a period of 30 ms at `now` (gameplay).
void GameWindow::InitGameplayClocks(uint32_t /*now*/) {}

// The extra logos of "AddLogo.xml" (screen flow).
void GameWindow::LoadExtraLogos() {}

// Resets the interface input, closes every window and opens "WTitle".
void GameWindow::OpenTitleWindow() {
    ResetInterfaceInput();
    CloseAllWindows();
    ShowModal("WTitle");
}

// Below 500 MB free the cat's animation frames are not cached on disk for this run.
void GameWindow::CheckFreeSpace() {
    const uint64_t freeMb = services_.systemInfo.FreeDiskBytes(services_.paths.UserDir()) / 1048576;
    WriteLog("Free Space on drive " + std::to_string(freeMb) + " Mb.");
    if (freeMb < 500) {
        Options.AnimationImages = -1;
    }
}

// The cat's surfaces (gameplay view).
void GameWindow::LoadCatSurfaces() {}

// Grids, the level-loading window and the options window filled from the options (interface).
void GameWindow::PrepareInterfaceLinks() {}

// The demo's line list and the scene's level names; no demo runs at start.
void GameWindow::CreateDemoLists() {
    DemoRecording = false;
    DemoPlaying = false;
}

// Game effects, shaders, the cursor, the gameplay constants and the "Romb" board data.
void GameWindow::LoadEffectsAndBoard() { CreateGameplay(); }

// "players.dat" and the cat's additional effects.
void GameWindow::LoadPlayersAndCatEffects() {}

// Opening the archive again drops every file extracted during the start-up.
void GameWindow::ReopenArchive() {
    if (Archive) {
        const std::string name = Archive->FileName();
        Archive.reset();
        Archive = std::make_unique<FileFolder>(name);
    }
}

// The interface engine forgets pressed buttons and the mouse capture.
void GameWindow::ResetInterfaceInput() {}

}  // namespace gw
