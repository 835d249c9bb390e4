/*
 * Reads each named effect file once through the archive reader, parses it into a ParticleEffect
 * stored in a map by file name, and hands out clones of that stored prototype. Load goes through
 * Prototype, so a repeated name skips reading and parsing. A missing file or a failed parse throws
 * GameError with one fixed message and stores nothing.
 */
#include "fx/effect_files.h"

#include <utility>

#include "core/game_error.h"
#include "core/log.h"

namespace gw {
namespace {

const char* const kCouldNotLoad = "Error in CTKelGameEngine.CreateKelEffectFromFile. Could not LoadFromStream";

}  // namespace

EffectFiles::EffectFiles(RandomSource& random, Reader reader) : random_(random), reader_(std::move(reader)) {}

std::unique_ptr<ParticleEffect> EffectFiles::Load(const std::string& file) { return Prototype(file).Clone(); }

const ParticleEffect& EffectFiles::Prototype(const std::string& file) {
    if (const auto found = loaded_.find(file); found != loaded_.end()) {
        return *found->second;
    }
    // An empty reader is treated the same as a file missing from the archive.
    const std::optional<std::string> text = reader_ ? reader_(file) : std::nullopt;
    if (!text) {
        WriteLog("Effect file " + file + " is not in the archive");
        throw GameError(kCouldNotLoad);
    }
    auto effect = std::make_unique<ParticleEffect>(random_);
    try {
        effect->LoadFromText(*text, file);
    } catch (const GameError&) {
        // The loader's own message is already in the log.
        throw GameError(kCouldNotLoad);
    }
    // Only a successful load reaches the map, so a file that failed is read and parsed again on
    // its next request.
    return *loaded_.emplace(file, std::move(effect)).first->second;
}

}  // namespace gw
