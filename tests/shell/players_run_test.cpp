// Two players made and switched through the windows, and a second run of the program that
// finds both with their progress.
#include <gtest/gtest.h>

#include <fstream>

#include "engine_fixture.h"
#include "game/null_game_host.h"
#include "game/players.h"
#include "platform/platform_services.h"
#include "shell/game_runner.h"

namespace gw {
namespace {

using PlayersRun = HeadlessRunTest;

// Players needs a grid to fill, but these checks read only names and game modes. Every call does
// nothing, and SelectedGridRow reports -1 as no row selected.
class NoGrids : public GridAccess {
public:
    void ClearGrid(const std::string&) override {}
    void AddGridRow(const std::string&, const std::vector<std::string>&) override {}
    void SelectGridRow(const std::string&, int) override {}
    int SelectedGridRow(const std::string&) override { return -1; }
};

// Screen points of the controls used (the 640 x 500 players' window and the 468 x 340 game-mode
// window stand centred on the 800 x 600 screen).
constexpr const char* kChangePlayer = "146 284";
constexpr const char* kNewPlayer = "171 389";
constexpr const char* kFirstGridRow = "200 139";
constexpr const char* kDone = "333 491";
constexpr const char* kStartGame = "146 243";
constexpr const char* kNoLose = "500 411";

// Writes one timed event per line, starting at 500 and 400 apart, then a quit 800 after the last
// event. For example, three events go at 500, 900 and 1300, and quit goes at 2100. Returns the
// path as text for CommandLine::inputFile.
std::string RunScript(const std::filesystem::path& file, const std::vector<std::string>& events) {
    std::ofstream out(file);
    int at = 500;
    for (const std::string& event : events) {
        out << at << " " << event << "\n";
        at += 400;
    }
    out << at + 400 << " quit\n";
    return file.string();
}

TEST_F(PlayersRun, TwoPlayersMadeThroughTheWindowsAreFoundByTheNextRun) {
    CommandLine line = Line(100000);
    line.inputFile = RunScript(folders_.Root() / "first.txt",
                               {"text Ann", "key Enter", std::string("click ") + kChangePlayer,
                                std::string("click ") + kNewPlayer, "text Bob", "key Enter",
                                std::string("click ") + kStartGame, std::string("click ") + kNoLose});
    // First run: name Ann, make Bob in the players' window, start a game and pick the no-lose
    // mode. The report must name Bob, the player chosen last.
    ASSERT_EQ(Run(line), 0);
    std::string report = ReadText(line.reportFile);
    EXPECT_NE(report.find("\"Player\": \"Bob\""), std::string::npos) << report;

    line.inputFile = RunScript(folders_.Root() / "second.txt", {std::string("click ") + kChangePlayer,
                                                                std::string("click ") + kFirstGridRow,
                                                                std::string("click ") + kDone});
    // Second run picks the first grid row and Done. The report must name Ann and show only the
    // title window open.
    ASSERT_EQ(Run(line), 0);
    report = ReadText(line.reportFile);
    EXPECT_NE(report.find("\"Player\": \"Ann\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"Windows\": [\"WTitle\"]"), std::string::npos) << report;

    NullGameHost host;
    NoGrids grids;
    GameSession session;
    // Reads players.dat directly, without the engine. SelectPlayer loads each player's stored mode
    // into the session, so Bob's no-lose choice from the first run must still be there.
    Players players(host, grids, session, folders_.UserFile("players.dat"));
    players.SelectPlayer("Bob");
    EXPECT_EQ(players.CurrentName(), "Bob");
    EXPECT_EQ(session.gameMode, kGameModeNoLose);
    players.SelectPlayer("Ann");
    EXPECT_EQ(players.CurrentName(), "Ann");
    EXPECT_EQ(session.gameMode, kGameModeNormal);
}

}  // namespace
}  // namespace gw
