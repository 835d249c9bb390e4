#pragma once

#include <cstdint>

namespace gw {

// The gameplay's calls into its neighbours that are not services: the board view, the cat and
// its bonuses, the tutorial and the demo. Each defaults to doing nothing, so the rules run alone
// in tests and each neighbour overrides only what it owns.
class GameHooks {
public:
    virtual ~GameHooks() = default;

    // Board view.
    virtual void RedrawBoardBackground() {}
    virtual void MarkScreenDirty() {}
    virtual void RecomputeLights(int /*layer*/) {}
    virtual void BuildSceneBackground() {}
    virtual void SlideElementsIn() {}
    virtual void SlideElementsOut() {}
    virtual void StartLayerSparkle(int /*layer*/) {}
    // Draws the revealed picture maps of layers 0 .. revealCounter onto "Background".
    virtual void DrawRevealStep(int /*revealCounter*/) {}

    // Cat and bonuses.
    virtual bool IsCatIdle() { return true; }
    virtual void MakeCatMind() {}
    virtual void CheckBonusPresent(int /*layer*/, int /*frag*/) {}
    virtual void BornBonus(int64_t /*now*/) {}
    virtual void ExpireBonuses(int64_t /*now*/) {}
    virtual void ClearBonuses() {}
    virtual void LoadCatSurfaces() {}

    // Tutorial.
    virtual void DoNextTutorialStep() {}
    virtual void HideTutorialHints() {}
    // May refuse to let the player take this queue piece while a hint points at another.
    virtual bool AllowTakeFromQueue(int /*piece*/) { return true; }
    virtual void MakeGameHint(int64_t /*now*/) {}

    // Demo.
    virtual bool IsDemoPlaying() { return false; }
    virtual void RecordNewPiece(int /*piece*/) {}

    // The level load ends by closing and reopening the game's archive.
    virtual void ReopenArchive() {}
};

}  // namespace gw
