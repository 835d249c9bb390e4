// The installed archive follows the shipped one: made on the first start, made again when the
// shipped data changes or the installed copy is damaged, left alone otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/file_folder.h"
#include "core/game_error.h"
#include "shell/archive_install.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

// Each test gets its own root named after the test, with a data folder holding a freshly shipped
// archive; the installation goes under user/temp. gtest builds one fixture per test, so the
// constructor sets up and the destructor cleans up.
class ArchiveInstallTest : public ::testing::Test {
public:
    ArchiveInstallTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name keeps folders of different tests apart; leftovers from an earlier run are
        // removed first.
        root_ = fs::temp_directory_path() / ("gw_archive_install_" + std::string(info->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        Ship("version one");
    }
    ~ArchiveInstallTest() override { fs::remove_all(root_); }

    // A shipped archive of one plain entry plus enough padding that cutting it loses entries.
    void Ship(const std::string& text) {
        // Each call builds the shipped archive from nothing; the 20000 padding bytes make it
        // larger than 4096 bytes, so cutting it to that size loses data.
        auto folder = FileFolder::CreateEmpty(Shipped());
        folder->AddFile("notes.txt", 0, std::vector<uint8_t>(text.begin(), text.end()));
        folder->AddFile("padding.bin", 0, std::vector<uint8_t>(20000, 7));
        folder->Save();
    }
    std::string Shipped() const { return (root_ / "data" / "game.zxc").string(); }
    std::string Installed() const { return (root_ / "user" / "temp" / "game.zxc").string(); }

    // Opens through the installation; returns the installed notes and keeps the log lines.
    std::string OpenAndRead() {
        log_.clear();
        // A fresh ArchiveInstall per call stands for a new start of the game, and the callback
        // collects every line it logs.
        ArchiveInstall install(Shipped(), Installed(), [this](const std::string& line) { log_.push_back(line); });
        std::unique_ptr<FileFolder> folder = install.Open();
        // LoadFile comes before Stream, which gives the loaded bytes of the entry at IndexOf's
        // index.
        folder->LoadFile("notes.txt");
        const std::vector<uint8_t>& bytes = folder->Stream(folder->IndexOf("notes.txt")).Bytes();
        return std::string(bytes.begin(), bytes.end());
    }
    bool Installed(const std::string& reason) const {
        // True only when the first log line announces an install with exactly this reason.
        return !log_.empty() && log_.front() == "Installing the game data (" + reason + ")";
    }

    fs::path root_;
    std::vector<std::string> log_;
};

TEST_F(ArchiveInstallTest, FirstStartInstallsAndRecordsTheSource) {
    EXPECT_EQ(OpenAndRead(), "version one");
    EXPECT_TRUE(Installed("not installed yet"));
    // The stamp sits beside the installed archive; its first line equals StampOf of the shipped
    // file without the newline, and starts with the file name and size followed by an FNV-1a 64
    // hash.
    std::ifstream stamp(ArchiveInstall::StampFile(Installed()));
    std::string line;
    std::getline(stamp, line);
    EXPECT_EQ(line + "\n", ArchiveInstall::StampOf(Shipped()));
    EXPECT_EQ(line.rfind("game.zxc size=" + std::to_string(fs::file_size(Shipped())) + " fnv1a64=", 0), 0u) << line;
}

TEST_F(ArchiveInstallTest, AnUpToDateInstallationIsOnlyOpened) {
    OpenAndRead();
    // The write time shows that the second open did not rewrite the archive, and the empty log
    // shows that no install was tried.
    const auto madeAt = fs::last_write_time(Installed());
    EXPECT_EQ(OpenAndRead(), "version one");
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(fs::last_write_time(Installed()), madeAt);
}

// Each case spoils the installation after a first start in its own way; the next start must
// install again, say why in the log, and read the shipped data.
struct Spoil {
    // Label printed with a failing check.
    const char* name;
    // Spoils the installation after its first start.
    std::function<void(ArchiveInstallTest&)> apply;
    // Text expected between the parentheses of the install log line.
    const char* reason;
    const char* shipped = "version one";  // what the shipped archive holds afterwards
};

TEST_F(ArchiveInstallTest, InstallsAgainWhenTheShippedDataChangesOrTheCopyIsDamaged) {
    // "version two" keeps the archive's size, so only the stamp's hash tells it apart; a deleted
    // stamp counts as changed data, and a deleted archive as not installed.
    const std::vector<Spoil> cases{
        {"an update of the same size", [](ArchiveInstallTest& t) { t.Ship("version two"); },
         "the shipped game data has changed", "version two"},
        {"an update of another size", [](ArchiveInstallTest& t) { t.Ship("version three!"); },
         "the shipped game data has changed", "version three!"},
        {"a stamp from another build",
         [](ArchiveInstallTest& t) { std::ofstream(ArchiveInstall::StampFile(t.Installed())) << "game.zxc size=1\n"; },
         "the shipped game data has changed"},
        {"an installation older than stamps",
         [](ArchiveInstallTest& t) { fs::remove(ArchiveInstall::StampFile(t.Installed())); },
         "the shipped game data has changed"},
        {"an installed archive cut short",
         [](ArchiveInstallTest& t) { fs::resize_file(t.Installed(), 4096); },
         "the installed game data is damaged: Cannot load file (wrong file size)"},
        {"an installed archive cut inside its header",
         [](ArchiveInstallTest& t) { fs::resize_file(t.Installed(), 5); },
         "the installed game data is damaged: Cannot open FileFolder (wrong file size)"},
        {"an installed archive overwritten",
         [](ArchiveInstallTest& t) { std::ofstream(t.Installed(), std::ios::trunc) << "not an archive at all"; },
         "the installed game data is damaged: Cannot open FileFolder (broked label)"},
        {"an installed archive deleted", [](ArchiveInstallTest& t) { fs::remove(t.Installed()); },
         "not installed yet"},
    };
    for (const Spoil& spoil : cases) {
        // Each round ships and installs version one again, so no case depends on the one before.
        Ship("version one");
        OpenAndRead();
        spoil.apply(*this);
        const std::string expected = spoil.shipped;
        EXPECT_EQ(OpenAndRead(), expected) << spoil.name;
        EXPECT_TRUE(Installed(spoil.reason)) << spoil.name << ": " << (log_.empty() ? "" : log_.front());
        // A third open must find the fresh installation up to date and log nothing.
        EXPECT_EQ(OpenAndRead(), expected) << spoil.name;
        EXPECT_TRUE(log_.empty()) << spoil.name << ": installed again on the start after";
    }
}

TEST_F(ArchiveInstallTest, MissingShippedDataSaysWhatToDoAndInstallsNothing) {
    fs::remove(Shipped());
    // A missing shipped archive makes Open throw GameError with the path and the --data hint, and
    // nothing is created in the user folder.
    ArchiveInstall install(Shipped(), Installed(), [](const std::string&) {});
    try {
        install.Open();
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot find the game data \"" + Shipped() +
                      "\" (reinstall the game, or give the folder that holds it with --data)");
    }
    EXPECT_FALSE(fs::exists(Installed()));
}

}  // namespace
}  // namespace gw
