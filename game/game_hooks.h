#pragma once

#include <cstdint>
#include <string>

namespace gw {

// The gameplay's calls into its neighbours that are not services: the board view, the cat and
// its bonuses, the tutorial and the demo. Each neighbour has its own interface whose calls
// default to doing nothing, so the rules run alone in tests and each module plugs in only
// what it owns.

class BoardHooks {
public:
    virtual ~BoardHooks() = default;
    virtual void RedrawBoardBackground() {}
    virtual void MarkScreenDirty() {}
    virtual void RecomputeLights(int /*layer*/) {}
    virtual void BuildSceneBackground() {}
    virtual void SlideElementsIn() {}
    virtual void SlideElementsOut() {}
    virtual void StartLayerSparkle(int /*layer*/) {}
    // Draws the revealed picture maps of layers 0 .. revealCounter onto "Background".
    virtual void DrawRevealStep(int /*revealCounter*/) {}
    // The level load ends by closing and reopening the game's archive.
    virtual void ReopenArchive() {}
};

class CatHooks {
public:
    virtual ~CatHooks() = default;
    virtual bool IsCatIdle() { return true; }
    // A click on the cat or its thought bubble.
    virtual void MakeCatMind(int64_t /*now*/) {}
    // A piece now covers the frag: a bonus lying there is caught.
    virtual void CheckBonusPresent(int /*layer*/, int /*frag*/, int64_t /*now*/) {}
    virtual void BornBonus(int64_t /*now*/) {}
    // A bonus of a kind drawn by the level's bonus weights on the frag of the layer, whatever
    // the odds (nothing when the level gives no bonuses).
    virtual void PlaceBonus(int /*layer*/, int /*frag*/, int64_t /*now*/) {}
    virtual void ExpireBonuses(int64_t /*now*/) {}
    virtual void ClearBonuses() {}
    virtual void LoadCatSurfaces() {}
    virtual void DrawBonuses(const std::string& /*dest*/) {}
    virtual void DrawCat(const std::string& /*dest*/, int64_t /*now*/) {}
};

class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;
    // The play elements have slid in: the first scene's levels begin their lessons here.
    virtual void PlayBegins(int64_t /*now*/) {}
    virtual void DoNextTutorialStep(int64_t /*now*/) {}
    virtual void HideTutorialHints() {}
    // May refuse to let the player take this queue piece while a hint points at another.
    virtual bool AllowTakeFromQueue(int /*piece*/) { return true; }
    virtual void MakeGameHint(int64_t /*now*/) {}
};

// Recording writes the mouse events and new pieces; playback gives way to a real click.
class DemoHooks {
public:
    virtual ~DemoHooks() = default;
    virtual bool IsDemoPlaying() { return false; }
    // The mouse event being handled is one the demo plays, not the player's.
    virtual bool IsPerforming() { return false; }
    virtual void StopPlayback() {}
    virtual bool IsRecording() { return false; }
    virtual void RecordLine(const std::string& /*line*/) {}
    virtual void RecordNewPiece(int /*piece*/) {}
    // A bonus sign appeared: a demo brings its signs itself, so that it plays as recorded.
    virtual void RecordBonus(int /*layer*/, int /*frag*/, int /*kind*/) {}
};

// Where the rules find their neighbours. A neighbour that has not plugged in does nothing.
class GameHooks {
public:
    GameHooks() = default;
    GameHooks(const GameHooks&) = delete;
    GameHooks& operator=(const GameHooks&) = delete;
    virtual ~GameHooks() = default;

    BoardHooks& Board() { return *board_; }
    CatHooks& Cat() { return *cat_; }
    TutorialHooks& Tutorial() { return *tutorial_; }
    DemoHooks& Demo() { return *demo_; }

    void Plug(BoardHooks& board) { board_ = &board; }
    void Plug(CatHooks& cat) { cat_ = &cat; }
    void Plug(TutorialHooks& tutorial) { tutorial_ = &tutorial; }
    void Plug(DemoHooks& demo) { demo_ = &demo; }

private:
    BoardHooks noBoard_;
    CatHooks noCat_;
    TutorialHooks noTutorial_;
    DemoHooks noDemo_;
    BoardHooks* board_ = &noBoard_;
    CatHooks* cat_ = &noCat_;
    TutorialHooks* tutorial_ = &noTutorial_;
    DemoHooks* demo_ = &noDemo_;
};

}  // namespace gw
