// The players' and high-score windows: what their buttons leave on screen and in the files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/random_source.h"
#include "game/board_geometry.h"
#include "game/player_windows.h"
#include "recording_host.h"

namespace gw {
namespace {

class TableGrids : public GridAccess {
public:
    std::map<std::string, std::vector<std::vector<std::string>>> rows;
    std::map<std::string, int> selected;
    void ClearGrid(const std::string& g) override { rows[g].clear(); }
    void AddGridRow(const std::string& g, const std::vector<std::string>& cells) override { rows[g].push_back(cells); }
    void SelectGridRow(const std::string& g, int row) override { selected[g] = row; }
    // Returns -1 when nothing was ever selected for the grid. The count check avoids operator[]
    // inserting a 0 entry that would read as row 0 selected.
    int SelectedGridRow(const std::string& g) override { return selected.count(g) ? selected[g] : -1; }
};

class PlayerWindowsTest : public ::testing::Test {
protected:
    // Starts from an empty directory so score and player files from earlier runs cannot leak in.
    // It also opens WTitle so the window stack has the base that later host.windows expectations
    // begin with.
    PlayerWindowsTest() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        host.ShowModal("WTitle");
    }
    ~PlayerWindowsTest() override { std::filesystem::remove_all(dir); }
    void Type(const std::string& edit, const std::string& text) { host.properties[edit + ".Caption"] = text; }
    // The first player has to go through the first-name window because the roster has no current
    // name yet; later players go through the new-player window. The score is then saved as that
    // player's state. For example, Ann with 800 becomes the "2 Ann 800" row below, while Bob with
    // 0 shows no row.
    void MakePlayer(const std::string& name, int32_t score) {
        if (windows.Roster().CurrentName().empty()) {
            Type("WYourName_EYourName", name);
            host.ShowModal("WYourName");
            windows.FirstNameOk();
        } else {
            Type("WNewPlayer_ENewPlayer", name);
            windows.NewPlayerOk();
        }
        session.totalScore = score;
        windows.Roster().SavePlayerState();
    }
    // Joins the first three cells of each high-score row, e.g. {"1", "Cid", "800"} gives "1 Cid
    // 800". at() throws on a shorter row, which fails the test.
    std::vector<std::string> ScoreRows() {
        std::vector<std::string> out;
        for (const auto& row : grids.rows["WHighScores_GHighScores"]) {
            out.push_back(row.at(0) + " " + row.at(1) + " " + row.at(2));
        }
        return out;
    }

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gw_player_windows_test";
    BoardGeometry geo;
    GameSession session;
    test::RecordingHost host;
    test::RecordingHooks hooks;
    // Members are built in declaration order, so ctx gets already constructed geo, session, host,
    // hooks and random. windows is declared last for the same reason.
    RandomSource random{3};
    GameContext ctx{geo, session, host, hooks, random};
    TableGrids grids;
    PlayerWindows windows{ctx, grids, dir.string()};
};

TEST_F(PlayerWindowsTest, UnfinishedGamesShowOnceAndAreNeverSaved) {
    MakePlayer("Ann", 800);
    MakePlayer("Bob", 0);
    SaveHighScores((dir / "HighScores.dat").string(), {{"Cid", 800, false}, {"Dan", 100, false}});
    // Showing twice still lists Ann's saved game only once. At the tie on 800, the stored Cid
    // stays ahead of Ann.
    windows.ShowHighScores();
    windows.ShowHighScores();
    EXPECT_EQ(ScoreRows(), (std::vector<std::string>{"1 Cid 800", "2 Ann 800", "3 Dan 100"}));

    session.totalScore = 450;
    // A blank name is cleaned to nothing, and GameCompleteOk falls back to "Player", which it also
    // returns.
    Type("WGameComplete_EName", "   ");
    EXPECT_EQ(windows.GameCompleteOk(), "Player");
    EXPECT_EQ(ScoreRows(), (std::vector<std::string>{"1 Cid 800", "2 Player 450", "3 Dan 100"}));
    // The file holds exactly the three listed entries with "Player" second; Ann's row, gone from
    // the grid, is not in the file either.
    const HighScoreTable saved = LoadHighScores((dir / "HighScores.dat").string());
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].name, "Player");
    EXPECT_EQ(host.windows, (std::vector<std::string>{"WTitle", "WHighScores"}));
    // Finishing the game resets the session to scene 1 with a score of 0.
    EXPECT_EQ(session.sceneNumber, 1);
    EXPECT_EQ(session.totalScore, 0);
}

TEST_F(PlayerWindowsTest, ClearingEmptiesTheTableAndDeletesTheFile) {
    MakePlayer("Ann", 0);
    windows.ShowHighScores();
    // With the table empty, asking to clear opens nothing, so WTitle stays on top.
    windows.AskClearHighScores();
    EXPECT_EQ(host.TopWindow(), "WTitle");
    SaveHighScores((dir / "HighScores.dat").string(), {{"Cid", 800, false}});
    windows.ShowHighScores();
    windows.AskClearHighScores();
    EXPECT_EQ(host.TopWindow(), "WClearHighScores");
    // Clearing empties the grid and removes the file, not just its contents.
    windows.ClearHighScores();
    EXPECT_TRUE(ScoreRows().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "HighScores.dat"));
}

TEST_F(PlayerWindowsTest, DeletingTheLastPlayerAsksForANewFirstName) {
    MakePlayer("Ann", 0);
    MakePlayer("Bob", 0);
    host.ShowModal("WChangePlayer");
    windows.OpenChangePlayer();
    // Row 0 of the players grid is Ann, since the grid lists players in the order they were added.
    grids.selected["WChangePlayer_GPlayers"] = 0;
    host.ShowModal("WDelete");
    // With a player left, only the delete window closes, WChangePlayer stays open and Bob becomes
    // current.
    windows.DeleteOk();
    EXPECT_EQ(host.windows, (std::vector<std::string>{"WTitle", "WChangePlayer"}));
    EXPECT_EQ(windows.Roster().CurrentName(), "Bob");
    grids.selected["WChangePlayer_GPlayers"] = 0;
    host.ShowModal("WDelete");
    // Deleting the last player closes the change-player window too and asks for a first name with
    // an empty edit.
    windows.DeleteOk();
    EXPECT_EQ(host.windows, (std::vector<std::string>{"WTitle", "WYourName"}));
    EXPECT_EQ(host.properties["WYourName_EYourName.Caption"], "");
    EXPECT_TRUE(windows.Roster().CurrentName().empty());
}

// Enter acts on whichever window is on top. On WYourName it creates the first player. On
// WNewPlayer with a taken name it opens WPlayerExist and clears the edit. On WPlayerExist it
// returns to WNewPlayer. A free name closes both player windows. With only WTitle open, Enter
// reports it did nothing.
TEST_F(PlayerWindowsTest, EnterConfirmsTheNameWindows) {
    host.ShowModal("WYourName");
    Type("WYourName_EYourName", "Ann");
    EXPECT_TRUE(windows.Enter());
    EXPECT_EQ(windows.Roster().CurrentName(), "Ann");
    host.ShowModal("WChangePlayer");
    host.ShowModal("WNewPlayer");
    Type("WNewPlayer_ENewPlayer", "Ann");
    EXPECT_TRUE(windows.Enter());
    EXPECT_EQ(host.TopWindow(), "WPlayerExist");
    EXPECT_EQ(host.properties["WNewPlayer_ENewPlayer.Caption"], "");
    EXPECT_TRUE(windows.Enter());
    EXPECT_EQ(host.TopWindow(), "WNewPlayer");
    Type("WNewPlayer_ENewPlayer", "Bob");
    EXPECT_TRUE(windows.Enter());
    EXPECT_EQ(host.windows, std::vector<std::string>{"WTitle"});
    EXPECT_EQ(windows.Roster().CurrentName(), "Bob");
    EXPECT_FALSE(windows.Enter());
}

TEST_F(PlayerWindowsTest, CancelGoesBackToThePlayerCurrentWhenTheWindowOpened) {
    MakePlayer("Ann", 0);
    MakePlayer("Bob", 0);
    windows.OpenChangePlayer();
    grids.selected["WChangePlayer_GPlayers"] = 0;
    windows.ChoosePlayer();
    EXPECT_EQ(windows.Roster().CurrentName(), "Ann");
    // Cancel restores the player that was current when OpenChangePlayer ran (Bob), even after
    // ChoosePlayer switched to Ann.
    windows.CancelChangePlayer();
    EXPECT_EQ(windows.Roster().CurrentName(), "Bob");
}

}  // namespace
}  // namespace gw
