#pragma once

#include <string>

#include "core/game_error.h"

namespace gw {

// A number read from a data file that points outside what it refers to. Raised instead of
// ever reaching into a list out of bounds; the message names the file and the bad value.
class DataIndexError : public GameError {
public:
    DataIndexError(const std::string& fileName, const std::string& what, long long value)
        : GameError(fileName + ": " + what + " " + std::to_string(value) + " is out of range!") {}
};

}  // namespace gw
