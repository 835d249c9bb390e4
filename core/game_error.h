#pragma once

#include <stdexcept>
#include <string>

namespace gw {

// The game's error: carries the exact message the user or the log sees, and writes that
// message to the log the moment it is created.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message);
};

}  // namespace gw
