// A game killed at any moment while it saves leaves each file whole: the old version or the
// new one, never a torn one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/random_source.h"
#include "game/null_game_host.h"
#include "game/players.h"

namespace gw {
namespace {

// Grid access that draws nothing and never reports a selection, for code paths where only the
// files matter.
class SilentGrids : public GridAccess {
public:
    void ClearGrid(const std::string&) override {}
    void AddGridRow(const std::string&, const std::vector<std::string>&) override {}
    void SelectGridRow(const std::string&, int) override {}
    int SelectedGridRow(const std::string&) override { return -1; }
};

// Reads the whole file as raw bytes; a missing file yields an empty string because the failed
// stream gives an empty range.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs until killed: players come and go, progress and scores are saved over and over.
[[noreturn]] void SaveForever(const std::filesystem::path& dir) {
    NullGameHost host;
    SilentGrids grids;
    GameSession session;
    Players players(host, grids, session, (dir / "players.dat").string());
    players.LoadPlayer();
    HighScoreTable table;
    // Names repeat every seven rounds and contain Cyrillic, so multibyte text is written too. Each
    // round rewrites the players file at least once and the score file once, so a kill at any
    // moment is likely to land inside a save.
    for (int round = 0;; ++round) {
        const std::string name = "Игрок " + std::to_string(round % 7);
        players.AddNewPlayer(name);
        session.totalScore = round * 10;
        session.sceneNumber = 1 + round % 12;
        players.SavePlayerState();
        // Every fifth round deletes that round's player, so the players file also shrinks, not
        // only grows.
        if (round % 5 == 4) {
            players.DeletePlayer(name);
        }
        AddHighScore(table, {name, round, false});
        // Capping at 30 entries keeps the score file small enough to be rewritten in every round.
        if (table.size() > 30) {
            table.pop_back();
        }
        SaveHighScores((dir / "HighScores.dat").string(), table);
    }
}

TEST(PlayersCrash, KilledWhileSavingLeavesEveryFileWhole) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "gw_players_crash";
    RandomSource random(20);
    for (int run = 0; run < 40; ++run) {
        // Each run starts from a fresh directory holding files known to be whole. A kill before
        // the child's first save must then still find valid files.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            NullGameHost host;
            SilentGrids grids;
            GameSession session;
            // The temporary Players and its host live only inside this block, so nothing from them
            // is shared with the forked child.
            Players(host, grids, session, (dir / "players.dat").string()).CreateFirstPlayer("Ann");
            SaveHighScores((dir / "HighScores.dat").string(), {{"Ann", 5, false}});
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // SaveForever never returns, so the child never reaches the checks below; only the parent
        // runs them.
        if (child == 0) {
            SaveForever(dir);
        }
        // Waits at least a millisecond plus a random offset so the kill lands at varying points in
        // the save loop.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + random.Next(60000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Checks that the child died from the kill and not by exiting on its own, for example
        // through an exception.
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string players = ReadAll(dir / "players.dat");
        std::unique_ptr<XmlParser> doc;
        // A torn players file would fail to parse or throw; the root must also still hold at least
        // one player.
        ASSERT_NO_THROW(doc = ParsePlayers(std::span(reinterpret_cast<const uint8_t*>(players.data()), players.size())))
            << "run " << run;
        EXPECT_GE(doc->GetTag(0)->TagCount(), 1) << "run " << run;
        const std::string scores = ReadAll(dir / "HighScores.dat");
        // A torn score file would end mid-line. Every line counted must parse, up to the
        // kHighScoresRead limit.
        ASSERT_GE(scores.size(), 2u) << "run " << run;
        EXPECT_EQ(scores.substr(scores.size() - 2), "\r\n") << "run " << run;
        const std::size_t lines = SplitTextLines(scores).size();
        EXPECT_EQ(ParseHighScores(scores).size(), std::min(lines, kHighScoresRead)) << "run " << run;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gw
