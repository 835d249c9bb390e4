/*
 * Checks the log: Log::Stamp formats elapsed milliseconds as {minutes:seconds:milliseconds}
 * without padding, and a log opened with a clock stamps each line with the time since it was
 * opened. The file test shows that an old log is replaced, line breaks are normalised, and a
 * GameError's message is written to the log as well.
 */
#include "core/game_error.h"
#include "core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/clock.h"

namespace gw {
namespace {

TEST(LogStamp, MinutesSecondsMilliseconds) {
    // 65432 ms is 1 minute, 5 seconds and 432 ms.
    EXPECT_EQ(Log::Stamp(65432), "{1:5:432}");
    EXPECT_EQ(Log::Stamp(3027), "{0:3:27}");
    EXPECT_EQ(Log::Stamp(0), "{0:0:0}");
}

TEST(Log, OpenDeletesOldLogAndStampsRelativeToStart) {
    const auto path = std::filesystem::temp_directory_path() / "gw_log_test.log";
    {
        std::ofstream old(path);
        old << "stale\n";
    }
    // The clock starts at 1000 and is advanced by 65432, yet the stamps read {1:5:432}, so the
    // time at Open is subtracted.
    platform::ManualClock clock(1000);
    Log::Open(path.string(), clock);
    clock.Advance(65432);
    WriteLog("hello");
    WriteLog("Info:\r\n\t\tA\r\n\t\tB");
    EXPECT_THROW(throw GameError("bad thing"), GameError);
    Log::Close();

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The stale text is gone, the CR LF pairs became LF, and the continuation lines have no stamp
    // of their own.
    EXPECT_EQ(text.str(), "{1:5:432} hello\n{1:5:432} Info:\n\t\tA\n\t\tB\n{1:5:432} bad thing\n");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace gw
