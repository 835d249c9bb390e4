#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/open_external.h"

namespace platform {

// Starts `xdg-open target` directly (no shell, so nothing in the target is interpreted) and
// collects the finished helpers later so none is left as a zombie.
class XdgOpenExternal final : public OpenExternal {
public:
    ~XdgOpenExternal() override;
    bool Open(const std::string& target) override;

private:
    void Reap();
    std::vector<pid_t> children_;
};

}  // namespace platform
