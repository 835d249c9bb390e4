#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/game_host.h"
#include "game/game_session.h"
#include "game/grid_access.h"
#include "game/high_scores.h"
#include "game/players_file.h"

namespace gw {

// The name edits take 20 characters, and the players' grid shows that many.
inline constexpr std::size_t kMaxNameLength = 20;

// A typed name as it is stored: control characters dropped, blanks trimmed from both ends, at
// most kMaxNameLength characters (UTF-8 sequences are never cut in two).
std::string CleanPlayerName(std::string_view typed);

// The named players and their progress. The current player's progress lives in the session;
// every change goes straight to "players.dat".
class Players {
public:
    Players(GameHost& host, GridAccess& grids, GameSession& session, const std::string& path)
        : host_(host), grids_(grids), session_(session), file_(path) {}

    const std::string& CurrentName() const { return currentName_; }
    bool HasFile() const { return file_.Exists(); }

    // The current player's progress into the session and the labels; the first-name window
    // when there is no player.
    void LoadPlayer();
    // A new file with this one player; false (and nothing written) for an empty name.
    bool CreateFirstPlayer(std::string_view typed);
    // False when the name is empty or taken ("WPlayerExist" opens) or there is no file.
    bool AddNewPlayer(std::string_view typed);
    void SelectPlayer(std::string_view name);
    // False when the name is taken ("WPlayerExist" opens) or empty.
    bool RenamePlayer(std::string_view typed);
    void DeletePlayer(std::string_view name);
    void SavePlayerState();
    void FillPlayersGrid();
    // The player window's Cancel goes back to the player current when it opened.
    void RememberNameOnOpen() { nameOnOpen_ = currentName_; }
    const std::string& NameOnOpen() const { return nameOnOpen_; }
    // The name in the players' grid's row, "" outside it.
    std::string GridRowName(int row) const;
    // Every player's unfinished game with a score, as in-progress entries.
    HighScoreTable UnfinishedGames() const;
    void AskFirstName();

private:
    void SetWelcome();
    void ShowProgress();
    void ReadProgress(const XmlTag& player);

    GameHost& host_;
    GridAccess& grids_;
    GameSession& session_;
    PlayersFile file_;
    std::string currentName_;
    std::string nameOnOpen_;
    std::vector<std::string> gridNames_;
};

}  // namespace gw
