/*
 * Tests reading the OS name from os-release text, querying the live machine for memory, disk, OS
 * and processor data, and a clock that runs a multiple faster than its base.
 */
#include <gtest/gtest.h>

#include "platform/linux_system_info.h"
#include "platform/scaled_clock.h"

namespace platform {
namespace {

TEST(OsRelease, PrettyName) {
    EXPECT_EQ(PrettyNameFromOsRelease("NAME=x\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(PrettyNameFromOsRelease("PRETTY_NAME='Arch'\n"), "Arch");
    EXPECT_EQ(PrettyNameFromOsRelease("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(PrettyNameFromOsRelease("NAME=x\n"), "");
    // Single or double quotes around the value are stripped, a lone quote stays as the value, and
    // a missing key gives an empty string.
    EXPECT_EQ(PrettyNameFromOsRelease("PRETTY_NAME=\"\n"), "\"");
}

TEST(LinuxSystemInfo, ReadsTheMachine) {
    LinuxSystemInfo info;
    // These checks run against the live machine, so they test ranges rather than exact values.
    EXPECT_GT(info.TotalMemoryBytes(), uint64_t{1} << 20);
    EXPECT_GT(info.FreeDiskBytes("/"), 0u);
    EXPECT_EQ(info.FreeDiskBytes("/no/such/folder"), 0u);
    EXPECT_NE(info.OsVersion().find("(Build "), std::string::npos);
    EXPECT_LE(info.ProcessorBrand().size(), 48u);
#if defined(__x86_64__)
    const CpuFeatures cpu = info.Cpu();
    EXPECT_EQ(cpu.vendor.size(), 12u);
    EXPECT_TRUE(cpu.sse2);  // every x86-64 processor has it
    EXPECT_TRUE(cpu.cmov);
#endif
}

TEST(ScaledClock, RunsFasterFromItsStartAndWraps) {
    ManualClock base(1000);
    ScaledClock fast(base, 4.0);
    EXPECT_EQ(fast.Now(), 1000u);
    base.Advance(250);
    // Scaled time is start + (base - start) * factor: 250 base units at 4x add 1000 to the start
    // of 1000, giving 2000.
    EXPECT_EQ(fast.Now(), 2000u);
    ManualClock nearWrap(0xFFFFFF00u);
    ScaledClock doubled(nearWrap, 2.0);
    nearWrap.Advance(0x100);
    // 0x100 base units at 2x add 0x200, and the expected sum itself wraps past the top of
    // uint32_t.
    EXPECT_EQ(doubled.Now(), 0xFFFFFF00u + 0x200u);
    ScaledClock bad(base, -3.0);
    base.Advance(10);
    // With a factor of -3 the clock still moved 10 over 10 base units, the same as at factor 1.
    EXPECT_EQ(bad.Now() - 1250u, 10u);
}

}  // namespace
}  // namespace platform
