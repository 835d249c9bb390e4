#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/board_model.h"
#include "game/game_state.h"
#include "game/game_params.h"

namespace gw {

enum GameMode : int { kGameModeNoLose = 1, kGameModeNormal = 2 };

struct PictureMapEntry {
    std::string picture;
    int dx = 0;
    int dy = 0;
};

struct LevelEffectEntry {
    std::string file;
    std::string name;
    int x = 0;
    int y = 0;
    bool visible = true;
    bool scrollable = true;
    int period = 0;
};

// A click rectangle; right and bottom are exclusive.
struct ClickRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// What a level file sets. NewPiecePeriod and the music stay from the previous level when a
// level does not name them.
struct LevelSettings {
    int newPiecePeriod = 0;
    int dropSectionRegeneration = 3000;
    std::string backPicture;
    int backOffset = 0;
    int catX = 0;
    int catY = 0;
    std::vector<PictureMapEntry> pictureMap;
    std::string music;
    // One weight per piece type, then the star and the bomb; ten times the file's value.
    std::vector<int> pieceWeights;
    std::vector<int> colorWeights;  // Normal, Yellow, Green
    std::vector<int> bonusWeights;  // Flake, Sun, Water, Boom
    double pieceWithBonus = 0;
    double questPieceProb = 0;
    std::vector<LevelEffectEntry> effects;
    std::vector<std::string> pictures;  // every picture the level needs
};

struct DropSection {
    bool closed = false;
    int64_t reopenTime = 0;
    int64_t acceleratedUntil = 0;
};

// The timers of the gameplay clock; -1 means not set.
struct GameTimers {
    int64_t nextNewPiece = 0;
    int64_t generationBlockedUntil = -1;
    int64_t nextBonusCheck = 0;
    int64_t lastAction = 0;
    int64_t nextAlarm = 0;
    int64_t recolourTime = -1;
    int64_t backgroundRedraw = -1;
    int64_t screenRefresh = -1;
    int64_t nextFallStep = 0;
    int64_t settleTime = -1;
    int64_t nextRevealStep = 0;
    int64_t introEnd = 0;
    int64_t nextSceneStep = 0;
    int64_t levelStart = 0;
    int64_t pausedAt = -1;
};

// A bonus sign lying on a frag of a layer.
struct Bonus {
    int32_t layer = 0;
    int32_t frag = 0;
    int32_t kind = 0;  // 2 Flake, 3 Sun, 4 Water, 5 Boom
    int64_t birth = 0;
};

// The cat's animations (1 idle, 2 flake, 3 play, 4 startled, 5 scared, 6 walk) and the switch
// it waits for; -1 times mean none.
struct CatAnimationState {
    int current = 1;
    int previous = 0;
    int64_t started = -1;
    int pendingTarget = 0;
    int64_t pendingTime = -1;
};

// All gameplay state of the running game. The shell wires it; the board view reads it to draw.
struct GameSession {
    GameState gameState = GameState::Title;
    int gameMode = kGameModeNormal;
    int sceneNumber = 1;
    int levelNumber = 0;
    std::vector<std::string> sceneLevels;
    int completedLevels = 0;

    GameParams params;
    LevelSettings settings;
    std::vector<Piece> pieces;
    std::vector<Layer> layers;
    std::vector<int> queue;  // piece number or -1 per slot
    int hand = -1;
    int mouseX = 0;
    int mouseY = 0;
    int lastConflictBorder = -1;

    int32_t totalScore = 0;
    int32_t levelScore = 0;
    int32_t savedTotalScore = 0;
    int32_t savedLevelScore = 0;
    // What the player did in this level, for the level designers' difficulty table.
    int piecesPlaced = 0;
    int piecesThrown = 0;

    DropSection dropSection;
    GameTimers timers;
    bool helpWanted = false;  // the next piece must help finish a layer
    bool queueHold = false;   // a tutorial hint is up: no new pieces, no throwing
    int tutorialStep = 1;
    bool tutorialOff = false;  // a level started directly (level design) shows no tutorial
    // The tutorial and the idle arrows: the player's "Turn off hints" option, and where the
    // tutorial's hint label points while one is up (the piece it points at, or -1 for a cell).
    bool hintsOff = false;
    struct HintPointer {
        bool shown = false;
        int piece = -1;
        int x = 0;
        int y = 0;
    } hintPointer;
    bool firstFullQueueWarned = false;  // once per run of the program, in scene 1

    int viewOffset = 0;
    int scrollDirection = 1;
    int activatedLayer = -1;
    int fallingLayer = -1;
    int revealCounter = -1;
    int catMind = -1;
    int64_t catMindTime = -1;
    bool levelFinished = false;
    bool alarmOn = false;
    ClickRect catBodyRect;
    ClickRect catBubbleRect;

    // Developer mode: the button that brings a piece at once, the speed of the title's
    // animation (Page Up / Page Down), and a scene file chosen on the command line that every
    // scene load reads instead of its own (0: none).
    bool developerTools = false;
    int titleAnimationSpeed = 100;
    int developerScene = 0;

    // The player's choice to see each piece colour's symbol on the coloured pieces and the
    // colour-bonus plates (their "s" pictures); the colours themselves stay as they are.
    bool colourSymbols = false;

    // The cat and its bonuses.
    std::vector<Bonus> bonuses;
    int bonusesCaught = 0;
    CatAnimationState catAnimation;
    bool catHover = false;
    int catX = 500;  // where the cat stands: the level's cat point, or the title's and map's spot
    int catY = 450;

    bool InCatRect(int x, int y) const { return catBodyRect.Contains(x, y) || catBubbleRect.Contains(x, y); }
};

}  // namespace gw
