#include "platform/xdg_open_external.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>

extern char** environ;

namespace platform {

XdgOpenExternal::~XdgOpenExternal() { Reap(); }

void XdgOpenExternal::Reap() {
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool XdgOpenExternal::Open(const std::string& target) {
    Reap();
    if (target.empty()) {
        return false;
    }
    std::string program = "xdg-open";
    // A file name that starts like an option would be taken for one by xdg-open.
    std::string argument = target.front() == '-' ? "./" + target : target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    children_.push_back(pid);
    return true;
}

}  // namespace platform
