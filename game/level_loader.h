#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_context.h"

namespace gw {

class FileFolder;
class XmlTag;

// Loads a level document into the session: clears the previous level, reads the level file's
// sections in their fixed order, loads the pictures the level needs and frees the ones it no
// longer needs, starts its music and places the cat. `text` is the file's content, nullopt when
// the archive has no such file (then nothing changes). Returns true when the level is in memory.
// Throws GameError for a document without tags, a failing section, or any number in the file
// that points outside the board geometry.
bool LoadLevelText(GameContext& ctx, const std::string& fileName, const std::optional<std::string>& text,
                   int64_t now);

// Starts the "Effect" tags of a level document's "LevelEffects" again (the finished scene shows
// the effects of all its levels). Returns the pictures they use.
std::vector<std::string> StartLevelEffects(GameContext& ctx, const XmlTag& levelEffects,
                                           const std::string& fileName);

// Loads the level file from the archive (see LoadLevelText); a missing file changes nothing.
bool LoadLevel(GameContext& ctx, FileFolder& folder, const std::string& fileName, int64_t now);

// The level file names of a scene document, in document order.
std::vector<std::string> ReadSceneText(const std::string& text);

// Refills the scene's level list from "Scene" + number + ".xml" in the archive.
void LoadScene(GameSession& s, FileFolder& folder, int sceneNumber);

}  // namespace gw
