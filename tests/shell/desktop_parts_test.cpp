// Where the installed game finds its data, and --version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/command_line.h"
#include "shell/data_folder.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

// Three folder layouts and an empty program path are tried. Only the prefix layout, where
// share/gullwake beside bin holds game.zxc, yields the installed folder. A bin with no share
// folder, a share folder without the archive, and an empty path all fall back to the built-in path
// passed as the second argument.
TEST(DefaultDataFolder, InstalledDataBesideTheProgramElseTheBuiltIn) {
    const fs::path root = fs::temp_directory_path() / "gw_data_folder_test";
    fs::remove_all(root);
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "prefix" / "share" / "gullwake");
    fs::create_directories(root / "bare" / "bin");
    fs::create_directories(root / "empty" / "share" / "gullwake");
    std::ofstream(root / "prefix" / "share" / "gullwake" / "game.zxc") << "x";
    const struct {
        fs::path program;
        std::string expected;
    } cases[] = {
        {root / "prefix" / "bin" / "gullwake", (root / "prefix" / "share" / "gullwake").string()},
        {root / "bare" / "bin" / "gullwake", "/built/data"},
        {root / "empty" / "bin" / "gullwake", "/built/data"},  // a data folder without the archive
        {"", "/built/data"},                                     // the system did not say
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultDataFolder(c.program.string(), "/built/data"), c.expected) << c.program;
    }
    fs::remove_all(root);
}

// Parsing no arguments leaves the flag false, and the usage text has to name the option so that a
// user can find it.
TEST(CommandLine, VersionIsAnOption) {
    EXPECT_TRUE(CommandLine::Parse({"--version"}).version);
    EXPECT_FALSE(CommandLine::Parse({}).version);
    EXPECT_NE(CommandLine::Usage().find("--version"), std::string::npos);
}

}  // namespace
}  // namespace gw
