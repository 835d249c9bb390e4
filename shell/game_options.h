#pragma once

#include <string>

namespace gw {

class IniFile;

// The options of "options.cfg" (section "Options"; the build number is in "Version").
struct GameOptions {
    int ScreenWidth = 800;
    int ScreenHeight = 600;
    int BitsPerPixel = 32;
    int LoadingX = 0;
    int LoadingY = 0;
    int SoundVolume = 100;
    int MusicVolume = 100;
    int DebugMode = 0;
    int FullScreenMode = 0;
    int WindowModeX = 0;
    int WindowModeY = 0;
    int TurnOffHint = 0;
    // 1: every piece colour carries its symbol as well (for players who cannot tell the
    // colours apart).
    int ColourSymbols = 0;
    std::string PlayerName = "Player";
    // Negative: the cat's animation frames are not cached on disk (set for the run when the
    // disk is nearly full); the file always gets 0.
    int AnimationImages = 0;

    static constexpr int kDebugModeOn = 970;
    bool Debug() const { return DebugMode == kDebugModeOn; }
    bool FullScreen() const { return FullScreenMode == 1; }

    // Every value from `ini`, the default where a key is missing or unreadable.
    static GameOptions Read(const IniFile& ini);
    // The keys the game writes back; other keys already in `ini` are left alone.
    void Write(IniFile& ini) const;

    // Reads `path` (defaults when it does not exist).
    static GameOptions Load(const std::string& path);
    // Updates the written-back keys of the file at `loadedFrom` (if any) and saves the result
    // to `path` through a temporary file. Throws GameError on failure.
    void Save(const std::string& loadedFrom, const std::string& path) const;
};

}  // namespace gw
