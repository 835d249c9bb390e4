/*
 * Tests how GameOptions reads and writes the options file, each test in its own empty temporary
 * folder. The fixture clears that folder before and after each test, and gives helpers to read and
 * write the file as raw text. Load on a missing file gives the defaults. Save writes a Version
 * build and a fixed set of Options keys, keeps other keys already in the file, and writes to its
 * second path, so the file it was loaded from can stay as it was. Values that are not numbers fall
 * back to defaults, and volumes are held within 0..100.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ini_file.h"
#include "shell/game_options.h"

namespace gw {
namespace {

class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test so tests never share a file, and remove_all
        // first clears anything left by an earlier run that stopped part way.
        dir_ = std::filesystem::temp_directory_path() /
               ("gw_options_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "options.cfg").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Read() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next Load reads it.
    void Write(const std::string& text) const { std::ofstream(path_) << text; }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(OptionsFile, MissingFileGivesTheDefaults) {
    const GameOptions o = GameOptions::Load(path_);
    EXPECT_EQ(o.ScreenWidth, 800);
    EXPECT_EQ(o.ScreenHeight, 600);
    EXPECT_EQ(o.BitsPerPixel, 32);
    EXPECT_EQ(o.FullScreenMode, 0);
    EXPECT_FALSE(o.FullScreen());
    EXPECT_EQ(o.WindowModeX, 0);
    EXPECT_EQ(o.WindowModeY, 0);
    EXPECT_EQ(o.SoundVolume, 100);
    EXPECT_EQ(o.MusicVolume, 100);
    EXPECT_EQ(o.PlayerName, "Player");
    EXPECT_EQ(o.DebugMode, 0);
    EXPECT_EQ(o.TurnOffHint, 0);
    EXPECT_EQ(o.AnimationImages, 0);
}

TEST_F(OptionsFile, FirstSaveWritesExactlyTheWrittenBackKeys) {
    GameOptions o = GameOptions::Load(path_);
    o.AnimationImages = -1;  // the low-disk mark lives only for the run
    // Source and target are the same path here. The expected text gives the exact key order, shows
    // the -1 written back as 0, and shows that ScreenWidth, WindowModeX and DebugMode are left out
    // of a first save.
    o.Save(path_, path_);
    EXPECT_EQ(Read(),
              "[Version]\nBuild=102\n\n[Options]\nPlayerName=Player\nSoundVolume=100\nMusicVolume=100\n"
              "FullScreenMode=0\nTurnOffHint=0\nBitsPerPixel=32\nAnimationImages=0\n");
}

TEST_F(OptionsFile, SaveUpdatesItsKeysAndKeepsTheUsersOthers) {
    // The file holds keys that Save does not write itself (DebugMode, WindowModeX, ScreenWidth),
    // and they must come back after the save.
    Write("[Options]\nDebugMode=970\nWindowModeX=40\nSoundVolume=10\nScreenWidth=1024\n");
    GameOptions o = GameOptions::Load(path_);
    EXPECT_TRUE(o.Debug());
    EXPECT_EQ(o.WindowModeX, 40);
    EXPECT_EQ(o.ScreenWidth, 1024);
    o.SoundVolume = 55;
    o.FullScreenMode = 1;
    o.Save(path_, path_);
    const GameOptions again = GameOptions::Load(path_);
    EXPECT_EQ(again.DebugMode, 970);
    EXPECT_EQ(again.WindowModeX, 40);
    EXPECT_EQ(again.SoundVolume, 55);
    EXPECT_EQ(again.FullScreenMode, 1);
    // The Version section is added even though the user's file had none.
    EXPECT_EQ(IniFile::Load(path_).ReadString("Version", "Build", ""), "102");
}

TEST_F(OptionsFile, UnreadableValuesGiveDefaultsAndVolumesStayInRange) {
    // "lots" is not a number and falls back to 32; 250 is held at 100 and -4 at 0. An empty
    // PlayerName stays empty rather than becoming "Player".
    Write("[Options]\nBitsPerPixel=lots\nSoundVolume=250\nMusicVolume=-4\nPlayerName=\n");
    const GameOptions o = GameOptions::Load(path_);
    EXPECT_EQ(o.BitsPerPixel, 32);
    EXPECT_EQ(o.SoundVolume, 100);
    EXPECT_EQ(o.MusicVolume, 0);
    EXPECT_EQ(o.PlayerName, "");
}

TEST_F(OptionsFile, SavingFromTheDataFolderCopyWritesTheUserFile) {
    const std::string shipped = (dir_ / "shipped.cfg").string();
    std::ofstream(shipped) << "[Options]\nDebugMode=970\n";
    // Loaded from the shipped copy but saved with the user path as target, so the user file gets
    // DebugMode while the shipped file must keep its exact bytes.
    GameOptions::Load(shipped).Save(shipped, path_);
    EXPECT_EQ(GameOptions::Load(path_).DebugMode, 970);
    std::ifstream in(shipped);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "[Options]\nDebugMode=970\n");
}

// The colour symbols key appears once a player switches them on; switching them off again
// keeps the key with 0, so the choice is never lost.
TEST_F(OptionsFile, TheColourSymbolsKeyIsWrittenOnceTheSymbolsWereOn) {
    GameOptions o = GameOptions::Load(path_);
    o.Save(path_, path_);
    // A first save with the symbols never switched on writes no ColourSymbols key at all.
    EXPECT_EQ(Read().find("ColourSymbols"), std::string::npos);
    o.ColourSymbols = 1;
    o.Save(path_, path_);
    EXPECT_EQ(GameOptions::Load(path_).ColourSymbols, 1);
    o.ColourSymbols = 0;
    o.Save(path_, path_);
    EXPECT_NE(Read().find("ColourSymbols=0"), std::string::npos);
    EXPECT_EQ(GameOptions::Load(path_).ColourSymbols, 0);
}

}  // namespace
}  // namespace gw
