#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "assets/file_folder.h"
#include "assets/graphics_installer.h"
#include "core/game_error.h"
#include "core/log.h"
#include "shell/game_window.h"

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
        CloseAllWindows();
        LoadOptions();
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
// made from the data folder's "game.zxc" on the first start.
void GameWindow::InstallAndOpenArchive() {
    const std::string installed = services_.paths.UserFile("temp/game.zxc");
    std::error_code ec;
    if (!std::filesystem::exists(installed, ec)) {
        InstallArchive(installed);
    }
    archive_ = std::make_unique<FileFolder>(installed);
    WriteLog("File Folders morfed Ok...");
}

// The graphics installation turns the compact distributed archive into the working one. It
// writes through a temporary name and renames when complete, so an interrupted installation is
// never taken for a finished one and the next start tries again. Until the installation window
// exists its progress goes to the log and the console.
void GameWindow::InstallArchive(const std::string& installed) {
    const std::string source = services_.paths.FindProgramFile("game.zxc");
    std::error_code ec;
    if (!std::filesystem::exists(source, ec)) {
        throw GameError("Cannot find the game data \"" + source + "\" (build it, or give its folder with --data)");
    }
    GraphicsInstaller morf(90);
    morf.OnProgress = [](const std::string& text, int) {
        WriteLog(text);
        std::cout << text << '\n';
    };
    morf.Jobs.push_back("Source=\"" + source + "\" Dest=\"" + installed + "\"");
    morf.Run();
}

void GameWindow::FormDestroy() {
    WriteLog("Average FPS: " + FormatGeneral(stats_.FpsAverage));
    try {
        SaveOptions();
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
    surfaces_.reset();
    services_.display.Release();
    archive_.reset();
    FreeSounds();
}

}  // namespace gw
