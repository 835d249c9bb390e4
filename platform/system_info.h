#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What CPUID says about the processor; the pixel routines may pick faster paths from it.
struct CpuFeatures {
    std::string vendor;
    int family = 0;
    int model = 0;
    bool cmpxchg8b = false;
    bool cmov = false;
    bool mmx = false;
    bool mmxExtensions = false;
    bool sse = false;
    bool sse2 = false;
    bool amd3dNow = false;
    bool amd3dNowExtensions = false;
};

// Facts about the machine for the start of the log.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    virtual std::string OsVersion() const = 0;
    // The 48-character brand string of CPUID (up to its first NUL); empty when unavailable.
    virtual std::string ProcessorBrand() const = 0;
    virtual uint64_t TotalMemoryBytes() const = 0;
    // Free bytes on the file system holding `path` (0 when it cannot be read).
    virtual uint64_t FreeDiskBytes(const std::string& path) const = 0;
    virtual CpuFeatures Cpu() const = 0;
};

// Fixed answers for the headless game and tests, so their logs do not depend on the machine.
class FixedSystemInfo final : public SystemInfo {
public:
    std::string OsVersion() const override { return osVersion; }
    std::string ProcessorBrand() const override { return processorBrand; }
    uint64_t TotalMemoryBytes() const override { return totalMemoryBytes; }
    uint64_t FreeDiskBytes(const std::string& /*path*/) const override { return freeDiskBytes; }
    CpuFeatures Cpu() const override { return cpu; }

    std::string osVersion = "Headless Linux (Build 0)";
    std::string processorBrand = "Headless Processor";
    uint64_t totalMemoryBytes = uint64_t{4096} << 20;
    uint64_t freeDiskBytes = uint64_t{10000} << 20;
    CpuFeatures cpu;
};

}  // namespace platform
