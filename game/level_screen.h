#pragma once

#include <memory>
#include <vector>

#include "game/autoplay.h"
#include "game/board_view.h"
#include "game/gameplay_input.h"
#include "game/key_play.h"
#include "game/screen.h"

namespace gw {

class FileFolder;

// The level being played, from its intro to the end of its scene: the gameplay clock of each
// level state, the board view, the player's mouse and the key cursor.
class LevelScreen : public Screen {
public:
    LevelScreen(GameContext& ctx, BoardView& view, GameplayInput& input, const KeyPlay& keys,
                std::function<FileFolder*()> archive)
        : ctx_(ctx), view_(view), input_(input), keys_(keys), archive_(std::move(archive)) {}

    void Tick(uint32_t now) override;
    void Draw(uint32_t now, const std::function<void()>& drawWindows) override;
    bool Mouse(const platform::Event& event, uint32_t now, const std::string& topWindow) override;

private:
    GameContext& ctx_;
    BoardView& view_;
    GameplayInput& input_;
    const KeyPlay& keys_;
    std::function<FileFolder*()> archive_;
    int prevMouseX_ = 0;
    int prevMouseY_ = 0;
};

}  // namespace gw
