/*
 * Reports facts about the running Linux machine. Each query reads its source afresh and answers
 * empty or zero when that source fails. On non-x86 builds Cpuid leaves every result zero and not
 * ok, so the processor queries report nothing.
 */
#include "platform/linux_system_info.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define GW_HAVE_CPUID 1
#endif

namespace platform {
namespace {

struct CpuidResult {
    unsigned a = 0, b = 0, c = 0, d = 0;
    bool ok = false;
};

CpuidResult Cpuid(unsigned leaf) {
    CpuidResult r;
#ifdef GW_HAVE_CPUID
    // __get_cpuid answers 0 for a leaf above the highest one the processor supports.
    r.ok = __get_cpuid(leaf, &r.a, &r.b, &r.c, &r.d) != 0;
#else
    (void)leaf;
#endif
    return r;
}

bool Bit(unsigned value, int bit) { return ((value >> bit) & 1u) != 0; }

}  // namespace

std::string PrettyNameFromOsRelease(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Prefix test: the first line starting with PRETTY_NAME= wins, and substr(12) drops those
        // 12 characters.
        if (line.rfind("PRETTY_NAME=", 0) != 0) {
            continue;
        }
        std::string value = line.substr(12);
        // Quotes go only when both ends carry the same mark: "Example OS" becomes Example OS,
        // while an unmatched "Example stays as written.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

std::string LinuxSystemInfo::OsVersion() const {
    std::ifstream in("/etc/os-release");
    std::stringstream text;
    text << in.rdbuf();
    std::string name = PrettyNameFromOsRelease(text.str());
    utsname u{};
    const bool haveUname = uname(&u) == 0;
    // A missing os-release file gives empty text, so the name falls back to the kernel's system
    // name, then to Linux.
    if (name.empty()) {
        name = haveUname ? u.sysname : "Linux";
    }
    return haveUname ? name + " (Build " + u.release + ")" : name;
}

std::string LinuxSystemInfo::ProcessorBrand() const {
    // The three leaves 0x80000002..0x80000004 each give 16 bytes; the zeroed 49th byte ends the
    // 48-character string.
    if (Cpuid(0x80000000u).a < 0x80000004u) {
        return {};
    }
    std::array<char, 49> brand{};
    for (unsigned i = 0; i < 3; ++i) {
        const CpuidResult r = Cpuid(0x80000002u + i);
        const std::array<unsigned, 4> words{r.a, r.b, r.c, r.d};
        std::memcpy(brand.data() + i * 16, words.data(), 16);
    }
    return std::string(brand.data());
}

uint64_t LinuxSystemInfo::TotalMemoryBytes() const {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) {
        return 0;
    }
    // totalram counts units of mem_unit bytes.
    return static_cast<uint64_t>(info.totalram) * info.mem_unit;
}

uint64_t LinuxSystemInfo::FreeDiskBytes(const std::string& path) const {
    struct statvfs fs {};
    if (statvfs(path.c_str(), &fs) != 0) {
        return 0;
    }
    return static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
}

CpuFeatures LinuxSystemInfo::Cpu() const {
    CpuFeatures f;
    const CpuidResult id = Cpuid(0);
    if (!id.ok) {
        return f;
    }
    // The vendor string's 12 characters come in the order EBX, EDX, ECX.
    std::array<unsigned, 3> vendor{id.b, id.d, id.c};
    f.vendor.assign(reinterpret_cast<const char*>(vendor.data()), 12);
    const CpuidResult std1 = Cpuid(1);
    // Family is bits 8..11 and model is bits 4..7 of leaf 1's EAX.
    f.family = static_cast<int>((std1.a >> 8) & 0xF);
    f.model = static_cast<int>((std1.a >> 4) & 0xF);
    f.cmpxchg8b = Bit(std1.d, 8);
    f.cmov = Bit(std1.d, 15);
    f.mmx = Bit(std1.d, 23);
    f.sse = Bit(std1.d, 25);
    f.sse2 = Bit(std1.d, 26);
    if (Cpuid(0x80000000u).a >= 0x80000001u) {
        const CpuidResult ext = Cpuid(0x80000001u);
        // SSE support also counts as having the MMX extensions.
        f.mmxExtensions = f.sse || Bit(ext.d, 22);
        f.amd3dNowExtensions = Bit(ext.d, 30);
        f.amd3dNow = Bit(ext.d, 31);
    }
    return f;
}

}  // namespace platform
