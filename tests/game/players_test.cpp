// The players' file and every operation on it, through a recording host and grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/scramble_stream.h"
#include "game/players.h"
#include "recording_host.h"

namespace gw {
namespace {

// Unlike TableGrids, ClearGrid resets the selection to -1, so a test sees whether a fill selects a
// row again. Column collects cell c of each row, in row order.
class RecordingGrids : public GridAccess {
public:
    std::map<std::string, std::vector<std::vector<std::string>>> rows;
    std::map<std::string, int> selected;
    void ClearGrid(const std::string& g) override {
        rows[g].clear();
        selected[g] = -1;
    }
    void AddGridRow(const std::string& g, const std::vector<std::string>& cells) override { rows[g].push_back(cells); }
    void SelectGridRow(const std::string& g, int row) override { selected[g] = row; }
    int SelectedGridRow(const std::string& g) override { return selected.count(g) ? selected[g] : -1; }
    std::vector<std::string> Column(const std::string& g, std::size_t c) {
        std::vector<std::string> out;
        for (const auto& row : rows[g]) {
            out.push_back(row.at(c));
        }
        return out;
    }
};

class PlayersTest : public ::testing::Test {
protected:
    // The directory is named after the running test, so tests never share files. The welcome
    // resource is the prefix that Players joins with the name, giving "Welcome, Ann".
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        host.properties["WResource_LWelcome.Caption"] = "Welcome,";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path() const { return (dir / "players.dat").string(); }
    std::string FileBytes() const {
        std::ifstream in(Path(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Binary mode stores the CRLF bytes of the sample files exactly as written.
    void WriteFile(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
    // Reads the names back through the grid Players fills, so the order checked is the order
    // Players shows.
    std::vector<std::string> Names() {
        players.FillPlayersGrid();
        return grids.Column("WChangePlayer_GPlayers", 0);
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("gw_players_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    test::RecordingHost host;
    RecordingGrids grids;
    GameSession session;
    Players players{host, grids, session, (dir / "players.dat").string()};
};

// 20 bytes make two 8-byte blocks plus 4 leftover bytes. The loops check the first block as a bit
// transpose and the leftover bytes as a plain XOR. Bytes 8 to 15 are not checked individually.
TEST(PlayersScramble, TwentyBytesGiveSixteenTransposedAndFourXoredBytes) {
    const std::string text = "<PlayersListXML a=1>";
    ASSERT_EQ(text.size(), 20u);
    const std::vector<uint8_t> plain(text.begin(), text.end());
    const std::vector<uint8_t> scrambled = ScrambleStream(plain, kPlayersKey);
    ASSERT_EQ(scrambled.size(), 20u);
    // The leftover bytes use the key from its start again, e.g. byte 17 is XOR-ed with key byte 1.
    for (std::size_t i = 16; i < 20; ++i) {
        EXPECT_EQ(scrambled[i], plain[i] ^ static_cast<uint8_t>(kPlayersKey[i - 16])) << i;
    }
    // Bit c of transposed byte r is bit r of (source byte c XOR key byte c), then XOR-ed again.
    for (int r = 0; r < 8; ++r) {
        // For r = 0 this gathers bit 0 of each of the eight masked source bytes, with byte c's bit
        // landing in bit c.
        uint8_t expected = 0;
        for (int c = 0; c < 8; ++c) {
            const int bit = ((plain[static_cast<std::size_t>(c)] ^ kPlayersKey[static_cast<std::size_t>(c)]) >> r) & 1;
            expected = static_cast<uint8_t>(expected | (bit << c));
        }
        EXPECT_EQ(scrambled[static_cast<std::size_t>(r)], expected ^ static_cast<uint8_t>(kPlayersKey[static_cast<std::size_t>(r)]));
    }
    // Scrambling twice gives the input back, so the same call both writes and reads the file.
    EXPECT_EQ(ScrambleStream(scrambled, kPlayersKey), plain);
}

// Names are trimmed and control characters such as tab and 0x01 are dropped. They are cut to 20
// letters, counted as letters and not bytes, so 22 Ж give 20. A space left at the cut is trimmed:
// "abcdefghijklmnopqrs tuv" cut at 20 ends in a space and keeps 19. An all-blank name gives empty.
TEST(PlayerNames, AreCleanedAndLimitedToWhatTheGridShows) {
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"  Ann  ", "Ann"},
        {"A\tn\x01n", "Ann"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"},
        {"abcdefghijklmnopqrs tuv", "abcdefghijklmnopqrs"},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanPlayerName(c.typed), c.stored) << c.typed;
    }
}

// Without a file, the first-name window opens with an empty edit. AddNewPlayer is refused while no
// first player exists.
TEST_F(PlayersTest, WithoutAFileTheFirstNameIsAskedFor) {
    players.LoadPlayer();
    EXPECT_EQ(host.TopWindow(), "WYourName");
    EXPECT_EQ(host.properties["WYourName_EYourName.Caption"], "");
    EXPECT_FALSE(players.AddNewPlayer("Bob"));
    EXPECT_TRUE(players.CurrentName().empty());
}

TEST_F(PlayersTest, FirstPlayerIsWrittenScrambledAndWelcomed) {
    host.ShowModal("WTitle");
    host.ShowModal("WYourName");
    // A blank name is refused; a padded one is stored trimmed and closes WYourName.
    EXPECT_FALSE(players.CreateFirstPlayer("   "));
    ASSERT_TRUE(players.CreateFirstPlayer("  Ann "));
    EXPECT_EQ(host.TopWindow(), "WTitle");
    EXPECT_EQ(host.properties["WTitle_LWelcome.Caption"], "Welcome, Ann");
    // The file is written scrambled, not as readable text.
    EXPECT_FALSE(IsPlainText(std::span(reinterpret_cast<const uint8_t*>(FileBytes().data()), FileBytes().size())));
    EXPECT_EQ(Names(), std::vector<std::string>{"Ann"});
    // The Normal-mode mark is hidden for a player who was just created; in the next test, a player
    // read with stored state shows it.
    EXPECT_EQ(host.properties["WChangePlayer_TFNormal.Visible"], "false");
}

// A plain, unscrambled file is accepted. CurrentPlayer="1" picks the second entry, Bob, and a
// missing GameMode reads as Normal. The caption pairs scene 3 with 3 for the stored level 2.
TEST_F(PlayersTest, PlainTextFileIsReadAsItStands) {
    WriteFile(
        "<PlayersListXML CurrentPlayer=\"1\">\r\n\t<Player Name=\"Ann\" />\r\n\t<Player Name=\"Bob\">\r\n"
        "\t\t<CurrentState>\r\n\t\t\t<CurrentScene>3</CurrentScene>\r\n\t\t\t<CurrentLevel>2</CurrentLevel>\r\n"
        "\t\t\t<CurrentScore>4500</CurrentScore>\r\n\t\t</CurrentState>\r\n\t</Player>\r\n</PlayersListXML>\r\n");
    players.LoadPlayer();
    EXPECT_EQ(players.CurrentName(), "Bob");
    EXPECT_EQ(session.sceneNumber, 3);
    EXPECT_EQ(session.levelNumber, 2);
    EXPECT_EQ(session.totalScore, 4500);
    EXPECT_EQ(session.gameMode, kGameModeNormal);
    EXPECT_EQ(host.properties["WGame_LLevelCount.Caption"], "3 - 3");
    EXPECT_EQ(host.properties["WChangePlayer_LScoreCount.Caption"], "4500");
    EXPECT_EQ(host.properties["WChangePlayer_TFNormal.Visible"], "true");
    EXPECT_EQ(host.properties["WChangePlayer_TFNoLose.Visible"], "false");
}

// With one player, CurrentPlayer 7 still selects Ann. Scene 400 is limited to 12 and level -9 is
// raised to 0. CurrentPlayer -1, however, is treated as no player at all.
TEST_F(PlayersTest, IndicesAndNumbersFromTheFileAreChecked) {
    WriteFile(
        "<PlayersListXML CurrentPlayer=\"7\"><Player Name=\"Ann\"><CurrentState><CurrentScene>400</CurrentScene>"
        "<CurrentLevel>-9</CurrentLevel><GameMode>1</GameMode></CurrentState></Player></PlayersListXML>");
    players.LoadPlayer();
    EXPECT_EQ(players.CurrentName(), "Ann");
    EXPECT_EQ(session.sceneNumber, 12);
    EXPECT_EQ(session.levelNumber, 0);
    EXPECT_EQ(session.gameMode, kGameModeNoLose);
    WriteFile("<PlayersListXML CurrentPlayer=\"-1\"><Player Name=\"Ann\"/></PlayersListXML>");
    players.LoadPlayer();
    EXPECT_EQ(host.TopWindow(), "WYourName");
}

// A file with no tags, a wrong root or binary junk is renamed to .bad byte for byte, and the game
// asks for a first name.
TEST_F(PlayersTest, BadFileIsKeptAsideAndTheGameStartsAsForAFirstPlayer) {
    for (const std::string& bad : {std::string("no tags at all"), std::string("<Other CurrentPlayer=\"0\"/>"),
                                  std::string("\x01\x02\x03 scrambled junk")}) {
        SCOPED_TRACE(bad);
        // Clearing the windows and the old .bad copy makes each check see only this round's load.
        host.windows.clear();
        std::filesystem::remove(Path() + ".bad");
        WriteFile(bad);
        players.LoadPlayer();
        EXPECT_EQ(host.TopWindow(), "WYourName");
        EXPECT_FALSE(std::filesystem::exists(Path()));
        std::ifstream kept(Path() + ".bad", std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), bad);
    }
}

// Uniqueness is case-sensitive: "ann" is accepted, while " Ann " trims to an existing name and is
// refused.
TEST_F(PlayersTest, NewPlayersAreUniqueWithCase) {
    ASSERT_TRUE(players.CreateFirstPlayer("Ann"));
    EXPECT_TRUE(players.AddNewPlayer("ann"));
    EXPECT_EQ(players.CurrentName(), "ann");
    EXPECT_FALSE(players.AddNewPlayer(" Ann "));
    EXPECT_EQ(host.TopWindow(), "WPlayerExist");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "ann"}));
    // The grid keeps insertion order and selects the current player, here row 1.
    EXPECT_EQ(grids.selected["WChangePlayer_GPlayers"], 1);
}

// Adding Bob resets the session to a fresh game. Selecting Ann brings back all six stored fields
// and her mode mark. Only Ann is reported as an unfinished game.
TEST_F(PlayersTest, ProgressIsKeptPerPlayer) {
    ASSERT_TRUE(players.CreateFirstPlayer("Ann"));
    session.sceneNumber = 4;
    session.levelNumber = 1;
    session.totalScore = 2500;
    session.savedTotalScore = 2000;
    session.completedLevels = 9;
    session.gameMode = kGameModeNoLose;
    players.SavePlayerState();
    ASSERT_TRUE(players.AddNewPlayer("Bob"));
    EXPECT_EQ(session.sceneNumber, 1);
    EXPECT_EQ(session.totalScore, 0);
    players.SelectPlayer("Ann");
    EXPECT_EQ(session.sceneNumber, 4);
    EXPECT_EQ(session.levelNumber, 1);
    EXPECT_EQ(session.totalScore, 2500);
    EXPECT_EQ(session.savedTotalScore, 2000);
    EXPECT_EQ(session.completedLevels, 9);
    EXPECT_EQ(session.gameMode, kGameModeNoLose);
    EXPECT_EQ(host.properties["WChangePlayer_TFNoLose.Visible"], "true");
    EXPECT_EQ(host.properties["WTitle_LWelcome.Caption"], "Welcome, Ann");
    const HighScoreTable unfinished = players.UnfinishedGames();
    ASSERT_EQ(unfinished.size(), 1u);
    EXPECT_EQ(unfinished[0].name, "Ann");
    EXPECT_TRUE(unfinished[0].inProgress);
}

TEST_F(PlayersTest, RenameOntoAnExistingNameOpensThePlayerExistsWindow) {
    ASSERT_TRUE(players.CreateFirstPlayer("Ann"));
    ASSERT_TRUE(players.AddNewPlayer("Bob"));
    // Renaming to one's own name counts as allowed; another player's name opens WPlayerExist; an
    // empty name is refused. A successful rename also updates the name remembered here.
    players.RememberNameOnOpen();
    EXPECT_FALSE(players.RenamePlayer("Ann"));
    EXPECT_EQ(host.TopWindow(), "WPlayerExist");
    EXPECT_FALSE(players.RenamePlayer(""));
    EXPECT_TRUE(players.RenamePlayer("Bob"));
    EXPECT_TRUE(players.RenamePlayer("Robert"));
    EXPECT_EQ(players.CurrentName(), "Robert");
    EXPECT_EQ(players.NameOnOpen(), "Robert");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Robert"}));
}

// Deleting a player who is not current keeps the current one, and a reload still finds Cid.
// Deleting the current player falls back to the first remaining one. Deleting the last one leaves
// no name, and a reload asks for a first name.
TEST_F(PlayersTest, DeletingKeepsTheCurrentPlayerOrFallsBackToTheFirst) {
    ASSERT_TRUE(players.CreateFirstPlayer("Ann"));
    ASSERT_TRUE(players.AddNewPlayer("Bob"));
    ASSERT_TRUE(players.AddNewPlayer("Cid"));
    players.DeletePlayer("Ann");
    EXPECT_EQ(players.CurrentName(), "Cid");
    players.LoadPlayer();
    EXPECT_EQ(players.CurrentName(), "Cid");
    players.DeletePlayer("Cid");
    EXPECT_EQ(players.CurrentName(), "Bob");
    players.DeletePlayer("Bob");
    EXPECT_TRUE(players.CurrentName().empty());
    host.windows.clear();
    players.LoadPlayer();
    EXPECT_EQ(host.TopWindow(), "WYourName");
}

TEST_F(PlayersTest, CyrillicAndMarkupCharactersRoundTrip) {
    // Ampersands, quotes, a literal "&amp;" and "<" must come back unchanged through the file; a
    // decoded "&amp;" would fail the match.
    const std::string name = "Ёж & \"Кот\" &amp; <3";
    ASSERT_TRUE(players.CreateFirstPlayer(name));
    ASSERT_TRUE(players.AddNewPlayer("Zoë"));
    players.SelectPlayer(name);
    EXPECT_EQ(players.CurrentName(), name);
    EXPECT_EQ(Names(), (std::vector<std::string>{name, "Zoë"}));
}

}  // namespace
}  // namespace gw
