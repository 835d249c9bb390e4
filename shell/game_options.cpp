/*
 * Loads and stores the game options in an INI file. Read takes each key of section Options,
 * keeping the struct's default when the key is absent and clamping both volumes. Write sets only
 * the keys the game changes, and stamps the build number in section Version. Save loads the
 * existing file first, so every key Write leaves alone is carried into the saved copy.
 */
#include "shell/game_options.h"

#include <algorithm>

#include "core/ini_file.h"

namespace gw {
namespace {

constexpr const char* kOptions = "Options";
constexpr const char* kVersion = "Version";
constexpr const char* kBuild = "102";

// A missing key reads as 100. A stored 150 becomes 100, and -5 becomes 0.
int Volume(const IniFile& ini, const char* key) {
    // The sliders and the mixer know only 0..100; a hand-edited file may hold anything.
    return std::clamp(ini.ReadInteger(kOptions, key, 100), 0, 100);
}

}  // namespace

GameOptions GameOptions::Read(const IniFile& ini) {
    GameOptions o;
    // Each read passes the field's current value as its fallback, so an absent key keeps the
    // initializer: ScreenWidth stays 800.
    o.ScreenWidth = ini.ReadInteger(kOptions, "ScreenWidth", o.ScreenWidth);
    o.ScreenHeight = ini.ReadInteger(kOptions, "ScreenHeight", o.ScreenHeight);
    o.BitsPerPixel = ini.ReadInteger(kOptions, "BitsPerPixel", o.BitsPerPixel);
    o.LoadingX = ini.ReadInteger(kOptions, "LoadingX", o.LoadingX);
    o.LoadingY = ini.ReadInteger(kOptions, "LoadingY", o.LoadingY);
    o.SoundVolume = Volume(ini, "SoundVolume");
    o.MusicVolume = Volume(ini, "MusicVolume");
    o.DebugMode = ini.ReadInteger(kOptions, "DebugMode", o.DebugMode);
    o.FullScreenMode = ini.ReadInteger(kOptions, "FullScreenMode", o.FullScreenMode);
    o.WindowModeX = ini.ReadInteger(kOptions, "WindowModeX", o.WindowModeX);
    o.WindowModeY = ini.ReadInteger(kOptions, "WindowModeY", o.WindowModeY);
    o.TurnOffHint = ini.ReadInteger(kOptions, "TurnOffHint", o.TurnOffHint);
    o.ColourSymbols = ini.ReadInteger(kOptions, "ColourSymbols", o.ColourSymbols);
    o.PlayerName = ini.ReadString(kOptions, "PlayerName", o.PlayerName);
    o.AnimationImages = ini.ReadInteger(kOptions, "AnimationImages", o.AnimationImages);
    return o;
}

void GameOptions::Write(IniFile& ini) const {
    ini.WriteString(kVersion, "Build", kBuild);
    ini.WriteString(kOptions, "PlayerName", PlayerName);
    ini.WriteInteger(kOptions, "SoundVolume", SoundVolume);
    ini.WriteInteger(kOptions, "MusicVolume", MusicVolume);
    ini.WriteInteger(kOptions, "FullScreenMode", FullScreenMode);
    ini.WriteInteger(kOptions, "TurnOffHint", TurnOffHint);
    ini.WriteInteger(kOptions, "BitsPerPixel", BitsPerPixel);
    // Always 0, whatever the run holds, so a negative value set for this run alone is never
    // stored.
    ini.WriteInteger(kOptions, "AnimationImages", 0);
    // Written once a player has switched the symbols on, so the file of a player who never
    // did keeps exactly the keys it always had.
    if (ColourSymbols != 0 || ini.HasKey(kOptions, "ColourSymbols")) {
        ini.WriteInteger(kOptions, "ColourSymbols", ColourSymbols);
    }
}

GameOptions GameOptions::Load(const std::string& path) { return Read(IniFile::Load(path)); }

// Loading from `loadedFrom` and saving to `path` lets one file be updated into another. Keys that
// Write does not set come through as they were.
void GameOptions::Save(const std::string& loadedFrom, const std::string& path) const {
    IniFile ini = IniFile::Load(loadedFrom);
    Write(ini);
    ini.Save(path);
}

}  // namespace gw
