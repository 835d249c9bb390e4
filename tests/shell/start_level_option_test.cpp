/*
 * Tests --start-level, which takes scene:level and works with the --autoplay and --until-won
 * flags, in both the spaced and the = form.
 */
#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace gw {
namespace {

TEST(StartLevelOption, ReadsSceneAndLevel) {
    const CommandLine line = CommandLine::Parse({"--start-level", "2:5", "--autoplay"});
    ASSERT_TRUE(line.startLevel);
    EXPECT_EQ(line.startLevel->scene, 2);
    EXPECT_EQ(line.startLevel->level, 5);
    EXPECT_TRUE(line.autoplay);
    EXPECT_FALSE(line.untilWon);
    EXPECT_TRUE(CommandLine::Parse({"--start-level", "2:5", "--autoplay", "--until-won"}).untilWon);
    const CommandLine inline_ = CommandLine::Parse({"--start-level=1:0"});
    ASSERT_TRUE(inline_.startLevel);
    EXPECT_EQ(inline_.startLevel->level, 0);
    EXPECT_FALSE(inline_.autoplay);
}

TEST(StartLevelOption, RefusesWhatIsNotSceneColonLevel) {
    // Refused values: an empty value, a value with no colon, parts that are not numbers, scene 0,
    // a negative level, a third part, and a scene too large to read. Level 0 itself is allowed.
    for (const char* value : {"", "1", "x:0", "1:y", "0:1", "1:-1", ":", "1:2:3", "99999999999:0"}) {
        EXPECT_THROW(CommandLine::Parse({"--start-level", value}), CommandLineError) << value;
    }
    EXPECT_THROW(CommandLine::Parse({"--start-level"}), CommandLineError);
}

}  // namespace
}  // namespace gw
