#pragma once

#include <cstdint>

namespace gw {

// Which screen logic runs each frame. The numbers are part of the game's vocabulary: the run
// report writes them and the interface's handlers compare them.
enum class GameState : int32_t {
    Playing = 1,
    LevelWon = 2,
    LevelMap = 3,
    Paused = 4,
    Title = 5,
    LevelIntro = 11,
    LayerFall = 12,
    SceneFinish = 13,
    ElementsEnter = 14,
};

// The level runs and its gameplay clock ticks (every state between the intro and the scene's end
// except a window over the level).
constexpr bool IsRunningLevelState(GameState state) {
    return state == GameState::Playing || state == GameState::LevelWon || state == GameState::LevelIntro ||
           state == GameState::LayerFall || state == GameState::SceneFinish || state == GameState::ElementsEnter;
}

}  // namespace gw
