#pragma once

#include <string>

#include "game/data_error.h"
#include "game/game_context.h"

namespace gw {

class XmlTag;

// The failure of one section of a level document, named after the section.
class SectionError : public GameError {
public:
    using GameError::GameError;
};

// Runs one section of a level document. A bad index passes through unchanged (its message
// names the file and the value), and so does the error of an inner section; any other failure
// becomes a SectionError with `message`.
void GuardSection(const std::string& message, auto&& read) {
    try {
        read();
    } catch (const DataIndexError&) {
        throw;
    } catch (const SectionError&) {
        throw;
    } catch (const std::exception&) {
        throw SectionError(message);
    }
}

// Reads the "Layers" section: one layer per child tag, whatever its name.
void ReadLayers(GameContext& ctx, const XmlTag& layers, const std::string& fileName);

}  // namespace gw
