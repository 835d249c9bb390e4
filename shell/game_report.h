#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

// The summary of a run that --report writes at exit (read by end-to-end tests and the
// autoplay player).
struct GameReport {
    int32_t GameState = 0;
    int Scene = 0;
    int Level = 0;
    int64_t Score = 0;
    std::vector<std::string> Windows;  // open interface windows, bottom first
    std::string TopWindow;             // "" when none is open
    int64_t Frames = 0;                // frames drawn
    uint64_t StateHash = 0;            // of the level in play; 0 when none
    int64_t SoundsStarted = 0;         // samples started since the start
    std::string Music;                 // the music playing, "" when none
    int64_t EffectsStarted = 0;        // screen effects created since the start
    std::vector<std::string> MissingAssets;  // asked for by name and not found
    std::string Player;                // the current player's name; "" when there is none
    std::string Language;              // the code of the language in use ("ENU")
    int PiecesPlaced = 0;              // in the level in play
    int PiecesThrown = 0;              // onto the drop section, in the level in play
    int BonusesCaught = 0;             // bonus signs covered since the start
    int CatMind = -1;                  // the power the cat offers, -1 when none
    int TutorialStep = 0;              // where the lesson of the level in play stands
    bool DemoPlaying = false;          // the title's demo is being shown

    std::string ToJson() const;
    // Throws GameError when the file cannot be written.
    void Save(const std::string& path) const;
};

}  // namespace gw
