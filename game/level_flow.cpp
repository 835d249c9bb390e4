/*
 * Runs a level's state machine. StartLevel loads one entry of the scene's level list and sets
 * LevelIntro. Each Tick function handles one GameState and moves gameState on when its timer or
 * animation ends: LevelIntro to ElementsEnter to Playing, LayerFall back to Playing or to
 * LevelWon, and LevelWon to SceneFinish after the scene's last level. All state lives in
 * ctx.session, mainly the timers, viewOffset, fallingLayer, activatedLayer and revealCounter. The
 * board, the cat and the tutorial are reached through ctx.hooks. SnapshotScores and RestoreScores
 * keep a copy of the scores to return to.
 */
#include "game/level_flow.h"

#include <algorithm>

#include "assets/file_folder.h"
#include "core/xml_parser.h"
#include "game/level_loader.h"
#include "game/piece_queue.h"

namespace gw {

namespace {

// The caption is the scene number and the one-based level, e.g. scene 2 with level 0 shows "2 -
// 1".
void ShowLevelLabel(GameContext& ctx, int level) {
    ctx.host.SetProperty("WGame_LLevelCount", "Caption",
                         std::to_string(ctx.session.sceneNumber) + " - " + std::to_string(level + 1));
}

void ElementsEnteredTutorial(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    // Only scene 1 has tutorial actions, and each of its first three levels reacts differently
    // once play starts.
    if (s.sceneNumber != 1) {
        return;
    }
    if (s.levelNumber == 0) {
        NewPieceInQueue(ctx, 6, -1, kKindOrdinary, now);
        NewPieceInQueue(ctx, 13, -1, kKindOrdinary, now);
        s.tutorialStep = 1;
    } else if (s.levelNumber == 1) {
        ctx.host.ShowModal("WHint6");
        s.gameState = GameState::Paused;
    } else if (s.levelNumber == 2) {
        s.tutorialStep = 1;
        ctx.hooks.Tutorial().DoNextTutorialStep();
    }
}

void LayerFallenTutorial(GameContext& ctx) {
    GameSession& s = ctx.session;
    if (s.sceneNumber != 1) {
        return;
    }
    const auto step = [&](int value) {
        s.tutorialStep = value;
        ctx.hooks.Tutorial().DoNextTutorialStep();
    };
    if (s.levelNumber == 0) {
        if (s.tutorialStep == 5) {
            step(6);
        }
        // Both checks can fire in one call: a tutorial at step 5 moves to 6 and then, if layer 2
        // was the one just activated, on to 7.
        if (s.activatedLayer == 2) {
            step(7);
        }
    } else if (s.levelNumber == 1 && (s.activatedLayer == 1 || s.activatedLayer == 2)) {
        step(s.activatedLayer);
    } else if (s.levelNumber == 2 && s.tutorialStep == 1) {
        step(2);
    }
}

}  // namespace

void WinLevel(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    s.levelFinished = true;
    // levelNumber now names the next entry. TickLevelCompleteTimer compares it with the scene's
    // level count to decide whether the scene is done.
    ++s.levelNumber;
    ++s.completedLevels;
    ctx.hooks.Board().RedrawBoardBackground();
    s.gameState = GameState::LevelWon;
    // TickLevelCompleteTimer increments revealCounter before drawing, so the first reveal step,
    // 3000 ms from now, draws -1.
    s.revealCounter = -2;
    s.timers.nextRevealStep = now + 3000;
    ctx.hooks.Board().MarkScreenDirty();
    ctx.host.ShowModal("WLevelComplete");
    ctx.hooks.Board().SlideElementsOut();
    ctx.host.SetProperty("WGame_BGenerateFish", "Visible", "false");
    s.catMind = -1;
    ctx.host.StopAllSound();
    ctx.host.PlaySound("LevelComplete.ogg");
}

namespace {

// Something of the falling layer still moved in this step.
bool FallStep(GameContext& ctx) {
    // fallingLayer is -1 once TickLayerFallTimer has ended the fall, so any later step reports
    // that nothing moved.
    if (ctx.session.fallingLayer < 0 || ctx.session.fallingLayer >= static_cast<int>(ctx.session.layers.size())) {
        return false;
    }
    Layer& layer = ctx.LayerAt(ctx.session.fallingLayer);
    bool falling = false;
    // The loop is bounded by both vectors, so differing sizes never index past either one.
    for (std::size_t j = 0; j < layer.fallOffset.size() && j < layer.fallSpeed.size(); ++j) {
        if (layer.fallOffset[j] <= 0) {
            continue;
        }
        // The speed grows by one each step, so a picture accelerates. Offset 510 with speed 3
        // becomes 507, then 503, then 498.
        layer.fallOffset[j] -= layer.fallSpeed[j]++;
        // The offset is clamped at zero, and the landing sound plays once because zero offsets are
        // skipped above.
        if (layer.fallOffset[j] <= 0) {
            layer.fallOffset[j] = 0;
            ctx.host.PlaySound("BlockDown.ogg");
        }
        // This is set even on the landing step, so the first step that reports false is the one
        // after the last landing.
        falling = true;
    }
    return falling;
}

void Settled(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    s.timers.settleTime = -1;
    s.gameState = GameState::Playing;
    // This must run before activatedLayer is reset below, because the tutorial branches on which
    // layer the fall activated.
    LayerFallenTutorial(ctx);
    s.activatedLayer = -1;
    // The piece timer restarts from the moment of settling, so the fall does not count toward the
    // next new piece.
    s.timers.nextNewPiece = now + s.settings.newPiecePeriod;
    s.timers.lastAction = now;
    // all_of also returns true for an empty layer list, which then wins the level as well.
    const bool allComplete = std::all_of(s.layers.begin(), s.layers.end(), [](const Layer& l) { return l.complete; });
    if (allComplete) {
        WinLevel(ctx, now);
    } else {
        ctx.hooks.Board().MarkScreenDirty();
    }
}

// The finished scene shows the effects of every level played in it.
void StartSceneEffects(GameContext& ctx, FileFolder& folder) {
    // Level files absent from the folder are skipped. Each file that is present is parsed again
    // only to take its LevelEffects.
    for (const std::string& name : ctx.session.sceneLevels) {
        if (folder.IndexOf(name) < 0) {
            continue;
        }
        XmlParser doc;
        doc.LoadFromText(FindFileInFolder(folder, name).Text());
        const XmlTag* root = doc.GetTag(0);
        const XmlTag* effects = root != nullptr ? root->TagByName("LevelEffects") : nullptr;
        if (effects != nullptr) {
            StartLevelEffects(ctx, *effects, name);
        }
    }
}

void FinishScene(GameContext& ctx, FileFolder& folder) {
    GameSession& s = ctx.session;
    s.gameState = GameState::SceneFinish;
    ctx.hooks.Board().BuildSceneBackground();
    StartSceneEffects(ctx, folder);
    s.queue.clear();
    ctx.host.PlayMusic("vibe-bgm.mo3", 1000, 1000, ctx.random.Next(24));
}

}  // namespace

bool StartLevel(GameContext& ctx, FileFolder& folder, int n, int64_t now) {
    GameSession& s = ctx.session;
    ctx.hooks.Tutorial().HideTutorialHints();
    ctx.host.SetProperty("WGame_BGenerateFish", "Visible", "false");
    // This is read from the previous level's settings before loading. TickLevelIntro then scrolls
    // from here up to the new level's backOffset, 8 per tick, and moves on at once when the view
    // is not below it.
    s.viewOffset = s.settings.backOffset;
    // n is checked before sceneLevels is indexed. A failed load returns before the label, the
    // state and levelNumber change.
    if (n < 0 || n >= static_cast<int>(s.sceneLevels.size()) ||
        !LoadLevel(ctx, folder, s.sceneLevels[static_cast<std::size_t>(n)], now)) {
        return false;
    }
    ShowLevelLabel(ctx, n);
    s.gameState = GameState::LevelIntro;
    ctx.hooks.Board().BuildSceneBackground();
    ctx.hooks.Board().RedrawBoardBackground();
    s.levelNumber = n;
    return true;
}

void TickLevelIntro(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    if (s.viewOffset < s.settings.backOffset) {
        // Stop exactly at the level's offset so the picture map lines up with the background.
        s.viewOffset = std::min(s.viewOffset + 8, s.settings.backOffset);
        ctx.hooks.Board().MarkScreenDirty();
        return;
    }
    s.timers.lastAction = now;
    ctx.hooks.Board().RedrawBoardBackground();
    s.gameState = GameState::ElementsEnter;
    ctx.hooks.Board().SlideElementsIn();
    // TickElementsEnter switches to Playing on the first tick after this moment.
    s.timers.introEnd = now + 990;
}

void TickElementsEnter(GameContext& ctx, int64_t now) {
    if (now <= ctx.session.timers.introEnd) {
        return;
    }
    ctx.session.gameState = GameState::Playing;
    if (ctx.session.developerTools) {
        ctx.host.SetProperty("WGame_BGenerateFish", "Visible", "true");
    }
    // The slid-in drop section now stands in the background.
    ctx.hooks.Board().RedrawBoardBackground();
    ctx.hooks.Board().MarkScreenDirty();
    ElementsEnteredTutorial(ctx, now);
}

void TickLayerFallTimer(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    if (now < s.timers.nextFallStep) {
        return;
    }
    // A fall step runs at most once every 30 ms, however often the tick is called.
    s.timers.nextFallStep = now + 30;
    const bool falling = FallStep(ctx);
    // The first tick with nothing moving starts the 750 ms settle. settleTime -1 means "not
    // settling yet", so this block runs once per fall.
    if (!falling && s.timers.settleTime == -1) {
        s.timers.settleTime = now + 750;
        ctx.host.RemoveEffects("SparkleLayer");
        s.fallingLayer = -1;
        ctx.hooks.Board().RedrawBoardBackground();
        ctx.hooks.Board().MarkScreenDirty();
        return;
    }
    // Later ticks wait until settleTime has passed, then Settled returns to Playing or wins the
    // level.
    if (s.timers.settleTime != -1 && now > s.timers.settleTime) {
        Settled(ctx, now);
        return;
    }
    ctx.hooks.Board().MarkScreenDirty();
}

void TickLevelCompleteTimer(GameContext& ctx, FileFolder& folder, int64_t now) {
    GameSession& s = ctx.session;
    if (now <= s.timers.nextRevealStep) {
        return;
    }
    const int lastLayer = static_cast<int>(s.layers.size()) - 1;
    // WinLevel has already incremented levelNumber, so it equals the number of entries played;
    // e.g. 3 levels and levelNumber 3 means the scene is done.
    const bool sceneDone = static_cast<int>(s.sceneLevels.size()) <= s.levelNumber;
    ++s.revealCounter;
    // After the last layer the counter wraps to -1, so the reveal cycles -1, 0, …, lastLayer.
    // FinishScene runs on the wrap when the scene is done.
    if (s.revealCounter > lastLayer) {
        s.revealCounter = -1;
        if (sceneDone) {
            FinishScene(ctx, folder);
        }
    }
    ctx.hooks.Board().DrawRevealStep(s.revealCounter);
    ctx.hooks.Board().MarkScreenDirty();
    // With 3 layers, counters -1, 0 and 1 wait 500 ms. Counter 2 waits 1000 ms when the scene is
    // done and 3000 ms otherwise.
    s.timers.nextRevealStep = now + (s.revealCounter < lastLayer ? 500 : sceneDone ? 1000 : 3000);
}

void TickSceneFinish(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    if (now < s.timers.nextSceneStep) {
        return;
    }
    s.timers.nextSceneStep = now + 30;
    // Without the picture, the width falls back to 791, making rightEnd 0 and holding the view at
    // offset 0.
    const int rightEnd = ctx.host.PictureSizeOf("SceneBack").value_or(PicSize{791, 0}).w - 791;
    // The view moves 2 units per 30 ms step and bounces. At or past rightEnd it clamps and turns
    // left; at or below 0 it clamps and turns right.
    s.viewOffset += 2 * s.scrollDirection;
    if (s.viewOffset >= rightEnd) {
        s.viewOffset = std::max(0, rightEnd);
        s.scrollDirection = -1;
    }
    if (s.viewOffset <= 0) {
        s.viewOffset = 0;
        s.scrollDirection = 1;
    }
    ctx.hooks.Board().RedrawBoardBackground();
    ctx.hooks.Board().MarkScreenDirty();
}

void SnapshotScores(GameSession& s) {
    s.savedTotalScore = s.totalScore;
    s.savedLevelScore = s.levelScore;
}

void RestoreScores(GameContext& ctx) {
    ctx.session.totalScore = ctx.session.savedTotalScore;
    ctx.session.levelScore = ctx.session.savedLevelScore;
    // The score and the level label are redrawn to show the restored values.
    ctx.ShowScore();
    ShowLevelLabel(ctx, ctx.session.levelNumber);
}

}  // namespace gw
