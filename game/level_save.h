#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_context.h"

namespace gw {

// A saved level that cannot be used; the message names the first thing found wrong.
class LevelSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a layer holds beyond the level file: which layers are in play and what lies on them.
struct SavedLayer {
    bool active = false;
    bool complete = false;
    std::vector<int> variant;
    std::vector<int> occupied;
    std::vector<int> occupiedTypes;
    std::vector<int> occupiedPieces;
};

// A level as it stood when the player quit. Every time is kept relative to the level's clock at
// that moment (kNoTime where the timer was not set), so the level goes on from any later clock.
struct LevelSave {
    static constexpr int kVersion = 1;
    static constexpr int64_t kNoTime = INT64_MIN;

    int scene = 1;
    int level = 0;
    int gameMode = kGameModeNormal;
    bool paused = false;  // quit under the game menu: it opens again on continuing
    int32_t totalScore = 0;
    int32_t levelScore = 0;
    int32_t savedTotalScore = 0;
    int32_t savedLevelScore = 0;
    int piecesPlaced = 0;
    int piecesThrown = 0;
    int tutorialStep = 1;
    bool queueHold = false;
    bool helpWanted = false;
    bool firstFullQueueWarned = false;
    int catMind = -1;
    int64_t catMindTime = kNoTime;
    bool dropClosed = false;
    int64_t dropReopen = 0;
    int64_t dropAccelerated = 0;
    // nextNewPiece, generationBlockedUntil, nextBonusCheck, lastAction, nextAlarm, recolourTime,
    // levelStart.
    std::vector<int64_t> timers;
    int viewOffset = 0;
    std::vector<Piece> pieces;  // contactTime relative like every time
    std::vector<int> queue;
    int hand = -1;
    std::vector<SavedLayer> layers;
    std::vector<Bonus> bonuses;  // births relative like every time
};

// The level in play, read at the level's clock time `clock`.
LevelSave CaptureLevel(const GameSession& s, int64_t clock);
std::string WriteLevelSave(const LevelSave& save);
// Parses and checks everything that does not need the level file: numbers, counts, and that
// every piece number points into the piece list. Throws LevelSaveError.
LevelSave ReadLevelSave(const std::string& text);
// Puts the saved state over the freshly loaded level, with every time moved onto `now`. The
// level must be the one saved (layers, frags and piece types are checked first); on an error
// nothing has changed. Throws LevelSaveError.
void ApplyLevelSave(const LevelSave& save, GameContext& ctx, int64_t now);

// The saved level's file name for a player: letters and digits as they are, every other byte
// as %XX, so any name gives one safe name in the user folder.
std::string LevelSaveFileName(const std::string& player);

}  // namespace gw
