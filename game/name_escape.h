#pragma once

#include <string>
#include <string_view>

namespace gw {

// Player names inside the attributes of "players.dat" and "HighScores.dat": the five markup
// characters become entities, and reading undoes exactly that in one pass, so any name (even
// one that looks like an entity) reads back as it was written.
std::string EscapeName(std::string_view name);
std::string UnescapeName(std::string_view stored);

}  // namespace gw
