#pragma once

#include <cstdint>

namespace gw {

// Which screen logic runs each frame. The numbers are compared throughout the shell and the
// gameplay, so they are part of the game's vocabulary (and of the --report output).
namespace game_state {
constexpr int32_t Playing = 1;
constexpr int32_t LevelWon = 2;
constexpr int32_t LevelMap = 3;
constexpr int32_t Paused = 4;
constexpr int32_t Title = 5;
constexpr int32_t LevelIntro = 11;
constexpr int32_t LayerFall = 12;
constexpr int32_t SceneFinish = 13;
constexpr int32_t ElementsEnter = 14;
}  // namespace game_state

}  // namespace gw
