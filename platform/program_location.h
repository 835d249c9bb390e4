#pragma once

#include <string>

namespace platform {

// The running program's own file (Linux: /proc/self/exe), or "" when the system does not say.
std::string ProgramFile();

}  // namespace platform
