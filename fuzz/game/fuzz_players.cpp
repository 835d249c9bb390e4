// Feeds arbitrary bytes to the players' file reader, then runs the operations that read it
// again, so whatever parses is also safe to load, list, save and delete from.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include <unistd.h>

#include "core/game_error.h"
#include "game/null_game_host.h"
#include "game/players.h"

namespace {

class NullGrids : public gw::GridAccess {
public:
    void ClearGrid(const std::string&) override {}
    void AddGridRow(const std::string&, const std::vector<std::string>&) override {}
    void SelectGridRow(const std::string&, int) override {}
    int SelectedGridRow(const std::string&) override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        gw::ParsePlayers(std::span(data, size));
    } catch (const gw::GameError&) {
        // A clear error is the expected answer to a bad file.
    }
    // One file per process, so parallel fuzzing jobs do not read each other's input.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("gw_fuzz_players_" + std::to_string(getpid()) + ".dat")).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    gw::NullGameHost host;
    NullGrids grids;
    gw::GameSession session;
    gw::Players players(host, grids, session, path);
    players.LoadPlayer();
    players.FillPlayersGrid();
    players.UnfinishedGames();
    players.SavePlayerState();
    players.DeletePlayer(players.CurrentName());
    return 0;
}
