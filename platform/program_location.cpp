#include "platform/program_location.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string ProgramFile() {
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, which yields an empty string
    // here.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

}  // namespace platform
