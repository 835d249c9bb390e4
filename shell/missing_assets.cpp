/*
 * Records each missing asset name once, in first-miss order, and logs it.
 */
#include "shell/missing_assets.h"

#include "core/log.h"

namespace gw {

void MissingAssets::Note(const std::string& name) {
    if (seen_.insert(name).second) {
        list_.push_back(name);
        WriteLog("Missing asset: " + name);
    }
}

}  // namespace gw
