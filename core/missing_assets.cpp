/*
 * Keeps each missing name once, keyed by name alone, in first-request order, logging it on first
 * sight.
 */
#include "core/missing_assets.h"

#include "core/log.h"

namespace gw {

void MissingAssets::Note(const std::string& kind, const std::string& name) {
    if (!seen_.insert(name).second) {
        return;
    }
    names_.push_back(name);
    WriteLog("Missing " + kind + ": " + name);
}

}  // namespace gw
