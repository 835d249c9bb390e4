/*
 * Builds the game's error, which logs its message when constructed.
 */
#include "core/game_error.h"

#include "core/log.h"

namespace gw {

GameError::GameError(const std::string& message) : std::runtime_error(message) {
    WriteLog(message);
}

}  // namespace gw
