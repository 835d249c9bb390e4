// The game window's side of the players and the high scores: the grids they fill, the handler
// names the players' and high-score windows call, and Enter on the name windows.
#include <memory>
#include <utility>

#include "core/game_error.h"
#include "game/player_windows.h"
#include "shell/game_window.h"
#include "ui/grid.h"
#include "ui/text_edit.h"

namespace gw {
namespace {

// A grid cell's text goes inside a quoted attribute of the grid's cell list, which has no way
// to write a double quote: a name with one shows a typographic quote there instead.
std::string CellText(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        out += ch == '"' ? std::string("\xE2\x80\x9D") : std::string(1, ch);
    }
    return out;
}

class InterfaceGrids : public GridAccess {
public:
    explicit InterfaceGrids(GameWindow& window) : window_(window) {}
    void ClearGrid(const std::string& grid) override {
        if (Grid* g = Find(grid)) {
            g->ClearRows();
        }
    }
    void AddGridRow(const std::string& grid, const std::vector<std::string>& cells) override {
        std::string list;
        for (const std::string& cell : cells) {
            list += "Text=\"" + CellText(cell) + "\";";
        }
        if (Grid* g = Find(grid)) {
            g->AddCells(list);
        }
    }
    // A row chosen by the game is not the player's click: the grid's click sound and script
    // (which would choose that row's player once the queued scripts run) stay quiet.
    void SelectGridRow(const std::string& grid, int row) override {
        if (Grid* g = Find(grid)) {
            const std::string script = std::exchange(g->OnMouseDown, std::string());
            const std::string sound = std::exchange(g->SoundMouseDown, std::string());
            g->SetPosition(row);
            g->OnMouseDown = script;
            g->SoundMouseDown = sound;
        }
    }
    int SelectedGridRow(const std::string& grid) override {
        const Grid* g = Find(grid);
        return g != nullptr && g->Position() >= 0 && g->Position() < g->DataRows() ? g->Position() : -1;
    }

private:
    Grid* Find(const std::string& name) { return dynamic_cast<Grid*>(window_.Interface().FindObject(name)); }
    GameWindow& window_;
};

}  // namespace

void GameWindow::StartPlayers() {
    if (!game_) {
        return;
    }
    playerGrids_ = std::make_unique<InterfaceGrids>(*this);
    game_->AttachPlayers(*playerGrids_, services_.paths.UserDir());
    SetInterfaceProperty("WGameComplete_EName", "Caption", options_.PlayerName);
    game_->Players()->Start();
}

void GameWindow::PublishPlayerHandlers() {
    const auto players = [this](void (PlayerWindows::*step)()) {
        return [this, step] {
            if (game_ && game_->Players() != nullptr) {
                (game_->Players()->*step)();
                MarkWholeScreenDirty();
            }
        };
    };
    handlers_.Publish("WYourName_BOk_MouseUp", players(&PlayerWindows::FirstNameOk));
    handlers_.Publish("WNewPlayer_BOk_MouseUp", players(&PlayerWindows::NewPlayerOk));
    handlers_.Publish("WTitle_BChangePlayer_MouseUp", players(&PlayerWindows::OpenChangePlayer));
    handlers_.Publish("WChangePlayer_GPlayers_MouseDown", players(&PlayerWindows::ChoosePlayer));
    handlers_.Publish("WChangePlayer_BDone_MouseUp", players(&PlayerWindows::ChoosePlayer));
    handlers_.Publish("WChangePlayer_GPlayers_DblClick", players(&PlayerWindows::ChoosePlayerAndClose));
    handlers_.Publish("WChangePlayer_BCancel_MouseUp", players(&PlayerWindows::CancelChangePlayer));
    handlers_.Publish("WChangePlayer_BDelete_MouseUp", players(&PlayerWindows::AskDelete));
    handlers_.Publish("WDelete_BOk_MouseUp", players(&PlayerWindows::DeleteOk));
    handlers_.Publish("WChangePlayer_BRename_MouseUp", [this] {
        if (game_ && game_->Players() != nullptr) {
            game_->Players()->OpenRename();
            if (auto* edit = dynamic_cast<TextEdit*>(Interface().FindObject("WRenamePlayer_EPlayerName"))) {
                edit->SetFocused(true);
                edit->SelectAll();
            }
        }
    });
    handlers_.Publish("WRenamePlayer_BOk_MouseUp", players(&PlayerWindows::RenameOk));
    handlers_.Publish("WTitle_BHighScores_MouseUp", players(&PlayerWindows::ShowHighScores));
    handlers_.Publish("WHighScores_BClear_MouseUp", players(&PlayerWindows::AskClearHighScores));
    handlers_.Publish("WClearHighScores_BOk_MouseUp", players(&PlayerWindows::ClearHighScores));
    handlers_.Publish("WGameComplete_BOk_MouseUp", [this] {
        if (game_ && game_->Players() != nullptr) {
            options_.PlayerName = game_->Players()->GameCompleteOk();
            SaveOptions();
            SetInterfaceProperty("WGameComplete_EName", "Caption", options_.PlayerName);
            MarkWholeScreenDirty();
        }
    });
    handlers_.Publish("WAfterGameComplete_BOk_MouseUp", [this] {
        if (game_ && game_->Players() != nullptr) {
            game_->Players()->AfterGameCompleteOk();
            SoundLayer().StartSeaShore(Now());
            MarkWholeScreenDirty();
        }
    });
}

// Enter confirms the name windows and closes the "player exists" note.
bool GameWindow::PlayerEnter() {
    try {
        if (game_ && game_->Players() != nullptr && game_->Players()->Enter()) {
            MarkWholeScreenDirty();
            return true;
        }
    } catch (const std::exception& e) {
        AppException(GameError("Exception error in TKelGameEngine.CheckPressEnter! " + std::string(e.what())).what());
        return true;
    }
    return false;
}

}  // namespace gw
