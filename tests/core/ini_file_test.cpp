/*
 * Checks IniFile: parsing text into sections and keys that are looked up without regard to case,
 * typed reads that fall back to a default, writes that keep every line they do not change, and
 * loading and saving through the file system. Text() gives the file text back, and parsing that
 * text again gives the same text.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game_error.h"

namespace gw {
namespace {

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase) {
    // The input uses CRLF line ends, a comment line, and spaces around a key and its value; the
    // reads show that all of these are dropped.
    const IniFile ini = IniFile::Parse(
        "; comment\r\n[Options]\r\n ScreenWidth = 1024 \r\nPlayerName=Anna Lee\r\nEmpty=\r\n[Version]\r\nBuild=102\r\n");
    EXPECT_EQ(ini.ReadInteger("options", "SCREENWIDTH", 0), 1024);
    EXPECT_EQ(ini.ReadString("Options", "PlayerName", "x"), "Anna Lee");
    // A key that is present with an empty value gives "" and not the default.
    EXPECT_EQ(ini.ReadString("Options", "Empty", "x"), "");
    EXPECT_TRUE(ini.HasKey("Version", "build"));
    // A key is found only in its own section: Build exists under Version but not under Options.
    EXPECT_FALSE(ini.HasKey("Options", "Build"));
    EXPECT_EQ(ini.ReadString("Nope", "Build", "fallback"), "fallback");
}

TEST(IniFile, IntegersFallBackOnAnythingElse) {
    // Only an optional sign and decimal digits that fit in an int are read; trailing characters,
    // an empty value, overflow, hex and a missing key all give the default 42.
    const IniFile ini = IniFile::Parse("[S]\na=12\nb=-7\nc=+3\nd=12x\ne=\nf=99999999999\ng= 5\nh=0x10\n");
    const std::vector<std::pair<std::string, int>> cases{{"a", 12}, {"b", -7}, {"c", 3},  {"d", 42}, {"e", 42},
                                                         {"f", 42}, {"g", 5},  {"h", 42}, {"zz", 42}};
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(ini.ReadInteger("S", key, 42), expected) << key;
    }
}

TEST(IniFile, WritingKeepsOtherLinesAndAppendsNewOnes) {
    // Comment lines and the line with no key are kept, and they stay in place when values are
    // written.
    IniFile ini = IniFile::Parse("; keep me\n[A]\nx=1\n# and me\n = no key\n[B]\ny=2\n");
    ini.WriteInteger("a", "X", 5);
    ini.WriteString("B", "z", "  new ");
    ini.WriteString("C", "w", "line\r\nbreak");
    // The expected text shows the writer's layout: a blank line before each section header, x
    // rewritten in place under its original spelling, z appended to the end of B with its value
    // trimmed, and a new section C at the end whose CR LF became two spaces.
    EXPECT_EQ(ini.Text(), "; keep me\n\n[A]\nx=5\n# and me\n= no key\n\n[B]\ny=2\nz=new\n\n[C]\nw=line  break\n");
    // The written text is a fixed point: parsing it and writing it again changes nothing.
    EXPECT_EQ(IniFile::Parse(ini.Text()).Text(), ini.Text());
}

TEST(IniFile, SaveReplacesTheFileWhole) {
    const auto dir = std::filesystem::temp_directory_path() / "gw_ini_file_test";
    // The directory is cleared first so that files from an earlier run cannot affect the result.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "a.cfg").string();
    // Loading a file that does not exist gives an empty IniFile instead of an error.
    IniFile ini = IniFile::Load(path);  // missing: empty
    EXPECT_EQ(ini.Text(), "");
    ini.WriteString("S", "k", "v");
    ini.Save(path);
    EXPECT_EQ(IniFile::Load(path).ReadString("S", "k", ""), "v");
    // Saving goes through a .tmp file, and none is left behind afterwards.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // Saving into a directory that does not exist throws GameError.
    EXPECT_THROW(ini.Save((dir / "missing" / "a.cfg").string()), GameError);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gw
