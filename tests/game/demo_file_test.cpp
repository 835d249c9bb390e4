/*
 * Covers the demo text format and its two users. DemoLine and ParseDemoLine turn one DemoEvent
 * into one tag line and back. ParseDemo, ReadDemoFile and WriteDemoFile handle a whole file, whose
 * first line is the level number and whose lines end in CRLF. DemoPlayer releases events once the
 * time since Start reaches theirs, and DemoRecorder stamps added events with the time since its
 * own Start and writes them on Stop. Files live in the system temp directory through TempFile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <sstream>

#include "game/demo_file.h"
#include "game/demo_player.h"
#include "game/demo_recorder.h"

namespace gw {
namespace {

using Kind = DemoEvent::Kind;

// Only the kind, position and time are set; the other fields keep DemoEvent's defaults, which the
// round-trip test compares too.
DemoEvent Mouse(Kind kind, int x, int y, int64_t time) {
    DemoEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.time = time;
    return e;
}

// Only the kind, type, colour, piece kind and time are set; x and y keep their defaults.
DemoEvent NewPiece(int type, int colour, int pieceKind, int64_t time) {
    DemoEvent e;
    e.kind = Kind::NewPiece;
    e.pieceType = type;
    e.colour = colour;
    e.pieceKind = pieceKind;
    e.time = time;
    return e;
}

std::string ReadAll(const std::string& path) {
    // The file is opened in binary mode, so CRLF line ends are read back unchanged.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Owns one path in the temp directory, prefixed "gw_demo_", and removes the file both on
// construction and on destruction, so each test begins without the file and leaves none behind.
class TempFile {
public:
    explicit TempFile(const std::string& name)
        : path_((std::filesystem::temp_directory_path() / ("gw_demo_" + name)).string()) {
        std::filesystem::remove(path_);
    }
    ~TempFile() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(DemoFile, EveryEventHasItsLineAndReadsBack) {
    const struct {
        DemoEvent event;
        const char* line;
    } cases[] = {
        {Mouse(Kind::MouseMove, 12, 34, 0), R"(<MouseMove x="12" y="34" time="0" />)"},
        {Mouse(Kind::LeftDown, 400, 300, 17), R"(<MouseLDown x="400" y="300" time="17" />)"},
        {Mouse(Kind::LeftUp, 401, 301, 33), R"(<MouseLUp x="401" y="301" time="33" />)"},
        {Mouse(Kind::RightDown, 5, 6, 49), R"(<MouseRDown x="5" y="6" time="49" />)"},
        {Mouse(Kind::RightUp, 7, 8, 65), R"(<MouseRUp x="7" y="8" time="65" />)"},
        {NewPiece(13, 0, 0, 1000), R"(<NewFishkaInSteck time="1000" fishtype="13" bonus="false" colour="0" kind="0"/>)"},
        {NewPiece(0, 2, 2, 2000), R"(<NewFishkaInSteck time="2000" fishtype="0" bonus="false" colour="2" kind="2"/>)"},
    };
    // Each line must be produced exactly and parse back to the same fields. NewPiece lines always
    // carry bonus="false".
    for (const auto& c : cases) {
        EXPECT_EQ(DemoLine(c.event), c.line);
        const DemoEvent back = ParseDemoLine(c.line);
        EXPECT_EQ(back.kind, c.event.kind) << c.line;
        EXPECT_EQ(back.time, c.event.time) << c.line;
        EXPECT_EQ(back.x, c.event.x) << c.line;
        EXPECT_EQ(back.y, c.event.y) << c.line;
        EXPECT_EQ(back.pieceType, c.event.pieceType) << c.line;
        EXPECT_EQ(back.colour, c.event.colour) << c.line;
        EXPECT_EQ(back.pieceKind, c.event.pieceKind) << c.line;
    }
    DemoEvent bonus;
    bonus.kind = Kind::GiveBonus;
    bonus.layer = 2;
    bonus.frag = 17;
    bonus.bonusKind = 4;
    bonus.time = 3000;
    const std::string line = R"(<GiveBonus layer="2" frag="17" kind="4" time="3000"/>)";
    EXPECT_EQ(DemoLine(bonus), line);
    const DemoEvent back = ParseDemoLine(line);
    EXPECT_EQ(back.kind, Kind::GiveBonus);
    EXPECT_EQ(std::tie(back.layer, back.frag, back.bonusKind, back.time), std::tie(bonus.layer, bonus.frag, bonus.bonusKind, bonus.time));
    // MouseEventKind needs the closing ">", so "<MouseRUp" yields nothing, and so does a known tag
    // that is not a mouse event.
    EXPECT_EQ(MouseEventKind("<MouseRUp>"), Kind::RightUp);
    EXPECT_EQ(MouseEventKind("<MouseRUp"), std::nullopt);
    EXPECT_EQ(MouseEventKind("<NewFishkaInSteck>"), std::nullopt);
}

// Whatever a hand-edited or damaged file holds, each line reads as something playable.
TEST(DemoFile, BadValuesReadAsZeroAndPositionsStayOnTheScreen) {
    // A bad number reads as 0: letters, an empty value, a trailing space, a leading plus, trailing
    // letters and an overflowing time all count as bad. x is held to 0..799 and y to 0..599, so
    // 5000 becomes 799, -3 becomes 0 and 700 becomes 599. A negative time becomes 0.
    const struct {
        const char* line;
        Kind kind;
        int64_t time;
        int x;
        int y;
    } cases[] = {
        {R"(<MouseMove x="abc" y="" time="12" />)", Kind::MouseMove, 12, 0, 0},
        {R"(<MouseMove x="5000" y="-3" time="1" />)", Kind::MouseMove, 1, 799, 0},
        {R"(<MouseLDown x="10" y="700" time="-5" />)", Kind::LeftDown, 0, 10, 599},
        {R"(<MouseLUp x="1" y="2" time="99999999999999999999999" />)", Kind::LeftUp, 0, 1, 2},
        {R"(<MouseRDown x="1 " y="+2" time="3x" />)", Kind::RightDown, 0, 0, 0},
        {R"(<MouseLDownx="1" y="2" time="3" />)", Kind::Ignored, 3, 0, 0},
        {R"(<GiveBonus frag="3" time="40" />)", Kind::GiveBonus, 40, 0, 0},
        {R"(<MoveSteck time="50" incr="2"/>)", Kind::Ignored, 50, 0, 0},
        {"garbage", Kind::Ignored, 0, 0, 0},
    };
    // "<MouseLDownx" is no known tag and reads as Ignored, yet its time of 3 is still read. A
    // GiveBonus line with missing fields still parses as GiveBonus.
    for (const auto& c : cases) {
        const DemoEvent e = ParseDemoLine(c.line);
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_EQ(e.time, c.time) << c.line;
        EXPECT_EQ(e.x, c.x) << c.line;
        EXPECT_EQ(e.y, c.y) << c.line;
    }
}

TEST(DemoFile, NewPiecesWithoutOrWithBadColourAndKindAreOrdinaryAndNormal) {
    // A missing colour and a missing kind both read as 0.
    const DemoEvent plain = ParseDemoLine(R"(<NewFishkaInSteck time="5" fishtype="7" bonus="true"/>)");
    EXPECT_EQ(plain.kind, Kind::NewPiece);
    EXPECT_EQ(plain.pieceType, 7);
    EXPECT_TRUE(plain.bonus);
    EXPECT_EQ(plain.colour, 0);
    EXPECT_EQ(plain.pieceKind, 0);
    // A negative type becomes -1 and "x" reads as false. The out-of-range colour 3 and kind -1
    // fall back to 0.
    const DemoEvent bad = ParseDemoLine(R"(<NewFishkaInSteck time="5" fishtype="-9" bonus="x" colour="3" kind="-1"/>)");
    EXPECT_EQ(bad.pieceType, -1) << "a negative type stays out of the catalogue";
    EXPECT_FALSE(bad.bonus);
    EXPECT_EQ(bad.colour, 0);
    EXPECT_EQ(bad.pieceKind, 0);
}

TEST(DemoFile, ADemoStartsWithALevelNumber) {
    // The first line must hold a non-negative whole number alone. An empty text, a blank first
    // line, a word, -1, 1.5 and "2 3" all fail.
    for (const char* text : {"", "\r\n<MouseMove x=\"1\" y=\"1\" time=\"0\" />", "level", "-1", "1.5", "2 3"}) {
        EXPECT_EQ(ParseDemo(text), std::nullopt) << text;
    }
    // Blank lines after the level add no events.
    const std::optional<DemoScript> bare = ParseDemo("2\r\n\r\n");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->level, 2);
    EXPECT_TRUE(bare->events.empty());
}

TEST(DemoFile, TimesThatGoBackwardsKeepTheFileOrder) {
    // With times of 300, 100, 50 and 400, a time below the previous one is raised to match it, so
    // the second line and the unknown third line both read 300. The lines keep their file order,
    // and an unknown tag stays as an Ignored event.
    const std::optional<DemoScript> script = ParseDemo(
        "1\n<MouseMove x=\"1\" y=\"1\" time=\"300\" />\n<MouseLDown x=\"1\" y=\"1\" time=\"100\" />\n"
        "<unknown time=\"50\"/>\n<MouseLUp x=\"1\" y=\"1\" time=\"400\" />");
    ASSERT_TRUE(script);
    ASSERT_EQ(script->events.size(), 4u);
    EXPECT_EQ(script->events[1].time, 300);
    EXPECT_EQ(script->events[2].kind, Kind::Ignored);
    EXPECT_EQ(script->events[2].time, 300);
    EXPECT_EQ(script->events[3].time, 400);
}

TEST(DemoFile, WrittenDemoHasCrLfLinesAndReadsBack) {
    TempFile file("written.dat");
    WriteDemoFile(file.Path(), 3, {DemoLine(Mouse(Kind::LeftDown, 1, 2, 10)), DemoLine(NewPiece(4, 1, 0, 20))});
    // The level line comes first, and every line, the last included, ends in CRLF.
    EXPECT_EQ(ReadAll(file.Path()),
              "3\r\n<MouseLDown x=\"1\" y=\"2\" time=\"10\" />\r\n"
              "<NewFishkaInSteck time=\"20\" fishtype=\"4\" bonus=\"false\" colour=\"1\" kind=\"0\"/>\r\n");
    const std::optional<DemoScript> back = ReadDemoFile(file.Path());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 3);
    ASSERT_EQ(back->events.size(), 2u);
    EXPECT_EQ(back->events[1].colour, 1);
    // A missing file reads as nullopt.
    EXPECT_EQ(ReadDemoFile(file.Path() + ".missing"), std::nullopt);
}

class Player : public ::testing::Test {
protected:
    // Each time becomes a MouseMove at 0,0. The player starts at `start`, 1000 by default, so an
    // event at t is due at 1000 + t.
    void StartWith(std::vector<int64_t> times, int64_t start = 1000) {
        DemoScript script;
        for (const int64_t t : times) {
            script.events.push_back(Mouse(Kind::MouseMove, 0, 0, t));
        }
        player.Start(script, start);
    }
    void AdvanceTo(int64_t now) {
        // Keeps the script time of each event that the player hands to the callback.
        player.Advance(now, [this](const DemoEvent& e) { performed.push_back(e.time); });
    }

    DemoPlayer player;
    std::vector<int64_t> performed;
};

TEST_F(Player, EventsWithEqualTimesRunInOneFrame) {
    StartWith({500, 600, 600, 600, 700});
    // The event at 500 is due at 1500, so Advance(1499) performs nothing.
    AdvanceTo(1499);
    EXPECT_TRUE(performed.empty()) << "the first event waits for its time too";
    AdvanceTo(1500);
    EXPECT_EQ(performed, (std::vector<int64_t>{500}));
    AdvanceTo(1599);
    EXPECT_EQ(performed.size(), 1u);
    // All three events at 600 come out in the single Advance to 1600.
    AdvanceTo(1600);
    EXPECT_EQ(performed, (std::vector<int64_t>{500, 600, 600, 600}));
    EXPECT_TRUE(player.Playing());
    AdvanceTo(5000);
    EXPECT_EQ(performed.size(), 5u);
    EXPECT_FALSE(player.Playing()) << "playback ends with its last event";
}

TEST_F(Player, ADemoWithoutEventsEndsAtOnce) {
    StartWith({});
    EXPECT_FALSE(player.Playing());
    AdvanceTo(2000);
    EXPECT_TRUE(performed.empty());
}

TEST_F(Player, StoppedInsideAnEventNothingMoreRuns) {
    StartWith({0, 0, 0});
    // Stop inside the callback keeps the other two events, due at the same time, from running.
    player.Advance(1000, [this](const DemoEvent& e) {
        performed.push_back(e.time);
        player.Stop();
    });
    EXPECT_EQ(performed.size(), 1u);
    EXPECT_FALSE(player.Playing());
}

TEST(Recorder, StoppingARecordingOfNothingLeavesTheOldDemo) {
    TempFile file("old.dat");
    std::ofstream(file.Path(), std::ios::binary) << "1\r\n<MouseMove x=\"1\" y=\"1\" time=\"0\" />\r\n";
    const std::string before = ReadAll(file.Path());
    DemoRecorder recorder;
    recorder.Start(4, 100);
    // Stop with no events added returns false and leaves the existing file unchanged byte for
    // byte.
    EXPECT_FALSE(recorder.Stop(file.Path(), 10, 10, 900));
    EXPECT_FALSE(recorder.Active());
    EXPECT_EQ(ReadAll(file.Path()), before);
}

TEST(Recorder, TimesCountFromTheStartAndTheLastLineMarksTheStop) {
    TempFile file("new.dat");
    DemoRecorder recorder;
    recorder.Add(Mouse(Kind::LeftDown, 1, 1, 0), 50);  // not recording yet: dropped
    recorder.Start(2, 1000);
    // Recorded times are the `now` argument minus the start of 1000, so 1016 gives 16 and 1032
    // gives 32; the event's own time field is not used.
    recorder.Add(Mouse(Kind::LeftDown, 30, 40, 0), 1016);
    recorder.Add(NewPiece(5, 0, 1, 0), 1032);
    // Stop appends a MouseMove at the given pointer 77,88 with time 5000 minus 1000.
    ASSERT_TRUE(recorder.Stop(file.Path(), 77, 88, 5000));
    EXPECT_EQ(ReadAll(file.Path()),
              "2\r\n<MouseLDown x=\"30\" y=\"40\" time=\"16\" />\r\n"
              "<NewFishkaInSteck time=\"32\" fishtype=\"5\" bonus=\"false\" colour=\"0\" kind=\"1\"/>\r\n"
              "<MouseMove x=\"77\" y=\"88\" time=\"4000\" />\r\n");
}

}  // namespace
}  // namespace gw
