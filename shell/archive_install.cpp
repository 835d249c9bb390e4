#include "shell/archive_install.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>

#include "assets/file_folder.h"
#include "assets/graphics_installer.h"
#include "core/game_error.h"

namespace gw {
namespace {

// The JPEG quality of the installation (it only matters when converting the other way).
constexpr int kInstallQuality = 90;

// FNV-1a over the file's bytes: cheap enough to run at every start, and any rebuild that
// changes a picture changes it.
uint64_t Checksum(std::ifstream& file) {
    uint64_t hash = 14695981039346656037ull;
    std::array<char, 1 << 16> buffer{};
    while (file) {
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<size_t>(file.gcount());
        for (size_t k = 0; k < got; ++k) {
            hash = (hash ^ static_cast<uint8_t>(buffer[k])) * 1099511628211ull;
        }
    }
    return hash;
}

std::string ReadSmallFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text(256, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

// The archive's header and directory read, but a cut archive still lists entries past its
// end; each entry is checked against the file's size so that it fails here, not mid-game.
std::unique_ptr<FileFolder> OpenWhole(const std::string& path) {
    auto folder = std::make_unique<FileFolder>(path);
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(path, ec);
    for (int k = 0; k < folder->Count(); ++k) {
        const FileFolderEntry& entry = folder->Entry(k);
        if (ec || folder->DataStart() + entry.Offset + entry.Size > size) {
            throw GameError("Cannot load file (wrong file size)");
        }
    }
    return folder;
}

void WriteThroughTemp(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            throw GameError("Cannot write " + temp);
        }
    }
    std::filesystem::rename(temp, path);
}

}  // namespace

ArchiveInstall::ArchiveInstall(std::string shipped, std::string installed, LogLine log)
    : shipped_(std::move(shipped)), installed_(std::move(installed)), log_(std::move(log)) {}

std::string ArchiveInstall::StampOf(const std::string& shipped) {
    std::ifstream file(shipped, std::ios::binary);
    if (!file) {
        throw GameError("Cannot find the game data \"" + shipped +
                        "\" (reinstall the game, or give the folder that holds it with --data)");
    }
    file.seekg(0, std::ios::end);
    const auto size = static_cast<uint64_t>(file.tellg());
    file.seekg(0);
    std::ostringstream text;
    text << "game.zxc size=" << size << " fnv1a64=" << std::hex << std::setw(16) << std::setfill('0')
         << Checksum(file) << '\n';
    return text.str();
}

std::string ArchiveInstall::ReasonToInstall(const std::string& stamp) const {
    std::error_code ec;
    if (!std::filesystem::exists(installed_, ec)) {
        return "not installed yet";
    }
    if (ReadSmallFile(StampFile(installed_)) != stamp) {
        return "the shipped game data has changed";
    }
    return {};
}

std::unique_ptr<FileFolder> ArchiveInstall::Open() {
    const std::string stamp = StampOf(shipped_);
    std::string reason = ReasonToInstall(stamp);
    if (reason.empty()) {
        try {
            return OpenWhole(installed_);
        } catch (const GameError& e) {
            reason = std::string("the installed game data is damaged: ") + e.what();
        }
    }
    Install(stamp, reason);
    return OpenWhole(installed_);
}

// The archive is written through a temporary name and renamed when complete; the stamp is
// written after it, so a crash between the two only means one more installation.
void ArchiveInstall::Install(const std::string& stamp, const std::string& reason) {
    log_("Installing the game data (" + reason + ")");
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(installed_).parent_path(), ec);
    std::filesystem::remove(StampFile(installed_), ec);
    GraphicsInstaller installer(kInstallQuality);
    installer.OnProgress = OnProgress;
    installer.ConvertArchive(shipped_, installed_);
    WriteThroughTemp(StampFile(installed_), stamp);
}

}  // namespace gw
