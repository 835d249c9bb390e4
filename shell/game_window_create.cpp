#include <filesystem>
#include <fstream>
#include <system_error>

#include "assets/file_folder.h"
#include "core/game_error.h"
#include "core/log.h"
#include "shell/archive_install.h"
#include "shell/game_window.h"
#include "shell/install_window.h"
#include "shell/window_memory.h"

namespace gw {

// Window creation. A failing step ends the creation there and is shown to the user; the run
// stage still follows, with whatever was loaded.
void GameWindow::FormCreate() {
    exceptionHandlerInstalled_ = true;
    services_.window.SetCaption(kTitle);
    StartLog();
    LogSystemInformation();
    try {
        LoadOptions();
        InitSound();
        InstallAndOpenArchive();
        LoadSounds();
        CreateInterfaceEngines();
        LoadFonts();
        LoadInterface();
        StartLanguages();
        CloseAllWindows();
        LoadOptions();
        WOptions_BCancel_MouseUp();
        ApplyWindowStyle();
    } catch (const std::exception& e) {
        AppException(e.what());
    }
}

void GameWindow::StartLog() {
    std::error_code ec;
    std::filesystem::create_directories(services_.paths.UserDir(), ec);
    Log::Open(services_.paths.UserFile(std::string(kProgramBaseName) + ".log"), services_.clock);
}

void GameWindow::LogSystemInformation() {
    const platform::SystemInfo& info = services_.systemInfo;
    WriteLog("GullWake Pub. Version: 1.02");
    WriteLog("System Information");
    WriteLog("   OS Version: " + info.OsVersion());
    WriteLog("   Processor: " + info.ProcessorBrand());
    WriteLog("   Total Memory: " + std::to_string(info.TotalMemoryBytes() >> 20) + " Mb");
    WriteLog("Form Create Method runed.");
}

// The game reads its data from the installed archive "temp/game.zxc" in the user folder,
// made from the data folder's "game.zxc" and made again when that changes or is damaged.
void GameWindow::InstallAndOpenArchive() {
    ArchiveInstall install(services_.paths.FindProgramFile("game.zxc"), services_.paths.UserFile("temp/game.zxc"),
                           [](const std::string& line) { WriteLog(line); });
    // The window opens with the first progress, so a start without installation shows none.
    std::unique_ptr<InstallWindow> window;
    install.OnProgress = [this, &window](const std::string&, int percent) {
        if (!window) {
            window = std::make_unique<InstallWindow>(services_.display, services_.window,
                                                     services_.paths.DataFile("icons/gullwake-128.png"),
                                                     options_.BitsPerPixel, options_.FullScreen());
        }
        window->Show(percent);
    };
    archive_ = install.Open();
    WriteLog("File Folders morfed Ok...");
}

void GameWindow::FormDestroy() {
    WriteLog("Average FPS: " + FormatGeneral(stats_.FpsAverage));
    try {
        SaveOptions();
        WindowMemory(services_.settings).Remember(services_.window);
    } catch (const std::exception& e) {
        AppException(e.what());
    }
    exceptionHandlerInstalled_ = false;
    idleInstalled_ = false;
    appHandlersInstalled_ = false;
    FreeEverything();
}

// Frees in the order the modules depend on each other: level, surfaces, display, archive,
// effects, sounds.
void GameWindow::FreeEverything() {
    game_.reset();
    host_.reset();
    effects_.reset();
    effectFiles_.reset();
    surfaces_.reset();
    services_.display.Release();
    archive_.reset();
    FreeSounds();
}

}  // namespace gw
