#pragma once

#include "platform/system_info.h"

namespace platform {

// The running machine: /etc/os-release and uname for the system, CPUID for the processor,
// sysinfo for the memory and statvfs for the disk.
class LinuxSystemInfo final : public SystemInfo {
public:
    std::string OsVersion() const override;
    std::string ProcessorBrand() const override;
    uint64_t TotalMemoryBytes() const override;
    uint64_t FreeDiskBytes(const std::string& path) const override;
    CpuFeatures Cpu() const override;
};

// The PRETTY_NAME of an os-release file's text (quotes removed); empty when absent.
std::string PrettyNameFromOsRelease(const std::string& text);

}  // namespace platform
