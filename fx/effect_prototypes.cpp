/*
 * Holds the fixed list of prototype effect files, loads each one through EffectFiles into an
 * ordered list of name and effect pairs, and starts and initialises the five that run from load
 * onward. Find is a linear search by file name. Update and SetMaxLifetime go through Find and do
 * nothing for a file that failed to load.
 */
#include "fx/effect_prototypes.h"

#include <algorithm>

#include "core/game_error.h"
#include "fx/effect_files.h"

namespace gw {

const std::vector<std::string>& EffectPrototypes::Files() {
    static const std::vector<std::string> files = {
        "efBreakFishka.xml", "efMove.xml",      "efColorBonus1.xml", "efColorBonus2.xml", "efBlickMove.xml",
        "efMap.xml",         "efMapCat.xml",    "efBombMove.xml",    "efBomb.xml",        "efFireBallMove.xml",
        "efAlphaNul.xml",    "efColorRed.xml",  "efSparkle.xml",     "efDropSection.xml", "efTitle.xml"};
    return files;
}

bool EffectPrototypes::StartedAtLoad(const std::string& file) {
    return file == "efDropSection.xml" || file == "efTitle.xml" || file == "efBomb.xml" || file == "efMap.xml" ||
           file == "efMapCat.xml";
}

std::vector<std::string> EffectPrototypes::Load(EffectFiles& files, uint32_t now) {
    // Reloading destroys every earlier prototype, so pointers returned earlier by Find no longer
    // point at live effects.
    loaded_.clear();
    std::vector<std::string> failed;
    for (const std::string& file : Files()) {
        try {
            std::unique_ptr<ParticleEffect> effect = files.Load(file);
            if (StartedAtLoad(file)) {
                // Start sets the effect's clock and starts its morphs before Init sets up the
                // systems.
                effect->Start(now);
                effect->Init();
            }
            loaded_.emplace_back(file, std::move(effect));
        } catch (const GameError&) {
            // One broken effect must not take the others with it.
            failed.push_back(file);
        }
    }
    return failed;
}

ParticleEffect* EffectPrototypes::Find(const std::string& file) const {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& p) { return p.first == file; });
    return found == loaded_.end() ? nullptr : found->second.get();
}

void EffectPrototypes::Update(const std::string& file, uint32_t now) const {
    if (ParticleEffect* effect = Find(file)) {
        effect->Update(now);
    }
}

void EffectPrototypes::SetMaxLifetime(const std::string& file, int ms) const {
    const ParticleEffect* effect = Find(file);
    if (effect == nullptr) {
        return;
    }
    for (int s = 0; s < effect->Systems().Count(); ++s) {
        // A negative lifetime is clamped to 0, e.g. -50 becomes 0. Find hands out a mutable effect
        // even from this const method.
        effect->Systems().At(s)->MaxLifetime = static_cast<uint32_t>(std::max(ms, 0));
    }
}

}  // namespace gw
