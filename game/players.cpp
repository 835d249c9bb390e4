/*
 * Keeps the roster in "players.dat" as an XML document whose root holds Player children, with the
 * root's CurrentPlayer attribute giving the index of the current one. Every operation rereads the
 * whole file, edits the document and writes it back, and most then call LoadPlayer. LoadPlayer
 * copies the current player's progress into the session and the labels. currentName_ mirrors the
 * file's current player. gridNames_ mirrors the rows of the players' grid so a row index maps back
 * to a name.
 */
#include "game/players.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "core/xml_text.h"

namespace gw {
namespace {

// Upper bound for the scene read from the file.
constexpr int kLastScene = 12;
// No scene has this many levels; a larger number read from the file is not a real position.
constexpr int kMaxLevel = 99;
constexpr const char* kPlayersGrid = "WChangePlayer_GPlayers";

int CurrentIndex(const XmlTag& root) {
    const XmlAttribute* attribute = root.AttributeByName("CurrentPlayer");
    // A missing or non-numeric attribute reads as index 0.
    return attribute != nullptr ? ParseInt(attribute->Value).value_or(0) : 0;
}

void SetCurrentIndex(XmlTag& root, int index) {
    if (XmlAttribute* attribute = root.AttributeByName("CurrentPlayer")) {
        attribute->Value = std::to_string(index);
    } else {
        root.AddAttribute("CurrentPlayer", std::to_string(index));
    }
}

std::optional<int> ChildNumber(const XmlTag& state, const char* name) {
    const XmlTag* tag = state.TagByName(name);
    // nullopt when the child is missing or its trimmed text is not a number.
    return tag != nullptr ? ParseInt(Trim(tag->Text)) : std::nullopt;
}

// UTF-8 continuation bytes have the top bits 10. Counting only the other bytes counts characters.
bool IsContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

}  // namespace

std::string CleanPlayerName(std::string_view typed) {
    std::string kept;
    for (const char ch : typed) {
        // Drops bytes below 32 and DEL; bytes of 128 and above pass, so multi-byte UTF-8
        // characters survive.
        if (static_cast<unsigned char>(ch) >= 32 && ch != 127) {
            kept += ch;
        }
    }
    // Trimming before counting keeps leading blanks from using up the limit.
    std::string name = Trim(kept);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The cut falls at the lead byte of the first character past the limit. Example: twenty
        // letters followed by a two-byte character reach count 21 at byte 20, so the name is
        // resized to 20 bytes. It is trimmed again because the cut can leave a trailing blank.
        if (!IsContinuationByte(name[i]) && ++characters > kMaxNameLength) {
            name.resize(i);
            return Trim(name);
        }
    }
    return name;
}

void Players::AskFirstName() {
    host_.ShowModal("WYourName");
    host_.SetProperty("WYourName_EYourName", "Caption", "");
}

void Players::SetWelcome() {
    host_.SetProperty("WTitle_LWelcome", "Caption",
                      host_.GetProperty("WResource_LWelcome", "Caption") + " " + currentName_);
}

void Players::ReadProgress(const XmlTag& player) {
    // Defaults are set first, so a player without CurrentState starts a fresh game.
    session_.sceneNumber = 1;
    session_.levelNumber = 0;
    session_.totalScore = 0;
    session_.savedTotalScore = 0;
    session_.completedLevels = 0;
    session_.gameMode = kGameModeNormal;
    const XmlTag* state = player.TagByName("CurrentState");
    if (state == nullptr) {
        return;
    }
    // Scene is kept within 1..12, level within 0..99 and completed levels at 0 or more; the score
    // is taken as read. PrevScore defaults to the current score.
    session_.sceneNumber = std::clamp(ChildNumber(*state, "CurrentScene").value_or(1), 1, kLastScene);
    session_.levelNumber = std::clamp(ChildNumber(*state, "CurrentLevel").value_or(0), 0, kMaxLevel);
    session_.completedLevels = std::max(0, ChildNumber(*state, "GlobalCurrentLevel").value_or(0));
    session_.totalScore = ChildNumber(*state, "CurrentScore").value_or(0);
    session_.savedTotalScore = ChildNumber(*state, "PrevScore").value_or(session_.totalScore);
    // Any stored mode other than NoLose reads as Normal.
    session_.gameMode = ChildNumber(*state, "GameMode").value_or(kGameModeNormal) == kGameModeNoLose
                            ? kGameModeNoLose
                            : kGameModeNormal;
}

void Players::ShowProgress() {
    const std::string score = std::to_string(session_.totalScore);
    // Levels are shown from 1: scene 3, level 0 shows "3 - 1".
    const std::string level = std::to_string(session_.sceneNumber) + " - " + std::to_string(session_.levelNumber + 1);
    host_.SetProperty("WChangePlayer_LScoreCount", "Caption", score);
    host_.SetProperty("WGame_LScoreCount", "Caption", score);
    host_.SetProperty("WChangePlayer_LLevelCount", "Caption", level);
    host_.SetProperty("WGame_LLevelCount", "Caption", level);
    // A fresh game (scene 1, level 0) hides both mode marks; otherwise exactly one of them shows.
    const bool fresh = session_.sceneNumber < 2 && session_.levelNumber == 0;
    const bool normal = session_.gameMode == kGameModeNormal;
    host_.SetProperty("WChangePlayer_TFNormal", "Visible", !fresh && normal ? "true" : "false");
    host_.SetProperty("WChangePlayer_TFNoLose", "Visible", !fresh && !normal ? "true" : "false");
}

void Players::LoadPlayer() {
    const std::unique_ptr<XmlParser> doc = file_.Read();
    const XmlTag* root = doc ? doc->GetTag(0) : nullptr;
    int index = root != nullptr ? CurrentIndex(*root) : -1;
    // A stored index outside the children is replaced by 0. A stored -1 is kept and, like a
    // missing file, leads to the first-name window.
    if (root != nullptr && (index < 0 || index >= root->TagCount()) && index != -1) {
        index = 0;
    }
    const XmlTag* player = index >= 0 ? root->GetTag(index) : nullptr;
    // A non-Player child at the index counts as no player.
    if (player == nullptr || player->Name != "Player") {
        currentName_.clear();
        AskFirstName();
        return;
    }
    currentName_ = PlayerName(*player);
    SetWelcome();
    ReadProgress(*player);
    ShowProgress();
}

bool Players::CreateFirstPlayer(std::string_view typed) {
    const std::string name = CleanPlayerName(typed);
    if (name.empty()) {
        return false;
    }
    // A brand-new document replaces whatever file was there.
    XmlParser doc;
    XmlTag* root = doc.AddTag("PlayersListXML");
    root->AddAttribute("CurrentPlayer", "0");
    SetPlayerName(*root->AddTag("Player"), name);
    file_.Write(doc);
    currentName_ = name;
    SetWelcome();
    // The first-name window is closed, then LoadPlayer reads back what was just written.
    host_.CloseTopWindow();
    LoadPlayer();
    return true;
}

bool Players::AddNewPlayer(std::string_view typed) {
    const std::string name = CleanPlayerName(typed);
    const std::unique_ptr<XmlParser> doc = file_.Read();
    // Without an existing file this fails; the first player can only come from CreateFirstPlayer.
    if (name.empty() || !doc) {
        return false;
    }
    XmlTag& root = *doc->GetTag(0);
    if (FindPlayer(root, name) >= 0) {
        host_.ShowModal("WPlayerExist");
        return false;
    }
    SetPlayerName(*root.AddTag("Player"), name);
    // The name is appended to gridNames_ and to the grid together, keeping row i and gridNames_[i]
    // in step.
    gridNames_.push_back(name);
    grids_.AddGridRow(kPlayersGrid, {name});
    grids_.SelectGridRow(kPlayersGrid, CurrentIndex(root));
    file_.Write(*doc);
    // SelectPlayer rereads the file just written and makes the new player current.
    SelectPlayer(name);
    return true;
}

void Players::SelectPlayer(std::string_view name) {
    const std::unique_ptr<XmlParser> doc = file_.Read();
    if (!doc) {
        return;
    }
    XmlTag& root = *doc->GetTag(0);
    const int index = FindPlayer(root, name);
    // For an unknown name the file is left alone, but LoadPlayer still runs, so the session shows
    // the file's current player.
    if (index >= 0) {
        currentName_ = std::string(name);
        SetCurrentIndex(root, index);
        SetWelcome();
        file_.Write(*doc);
    }
    LoadPlayer();
}

bool Players::RenamePlayer(std::string_view typed) {
    const std::string name = CleanPlayerName(typed);
    if (name.empty()) {
        return false;
    }
    // The unchanged name counts as success without touching the file.
    if (name == currentName_) {
        return true;
    }
    const std::unique_ptr<XmlParser> doc = file_.Read();
    if (!doc) {
        return false;
    }
    XmlTag& root = *doc->GetTag(0);
    // The player renamed is the one at the CurrentPlayer index.
    const int index = CurrentIndex(root);
    if (FindPlayer(root, name) >= 0) {
        host_.ShowModal("WPlayerExist");
        return false;
    }
    XmlTag* player = root.GetTag(index);
    if (player == nullptr || player->Name != "Player") {
        return false;
    }
    // Keeps Cancel pointing at the same player when the renamed one was current when the window
    // opened.
    if (nameOnOpen_ == currentName_) {
        nameOnOpen_ = name;
    }
    SetPlayerName(*player, name);
    currentName_ = name;
    SetWelcome();
    file_.Write(*doc);
    LoadPlayer();
    return true;
}

void Players::DeletePlayer(std::string_view name) {
    const std::unique_ptr<XmlParser> doc = file_.Read();
    if (!doc) {
        return;
    }
    XmlTag& root = *doc->GetTag(0);
    root.DeleteTag(FindPlayer(root, name));
    // When the current player is gone or cannot be found, the first remaining child becomes
    // current, or nobody if none is left.
    if (FindPlayer(root, currentName_) < 0 || currentName_ == name) {
        currentName_ = root.TagCount() > 0 ? PlayerName(*root.GetTag(0)) : std::string();
    }
    // The index is looked up again because deleting a child shifts the later ones; no current
    // player stores 0.
    SetCurrentIndex(root, std::max(0, FindPlayer(root, currentName_)));
    file_.Write(*doc);
}

void Players::SavePlayerState() {
    // Nothing is saved without a current player or without the file.
    if (currentName_.empty() || !file_.Exists()) {
        return;
    }
    const std::unique_ptr<XmlParser> doc = file_.Read();
    if (!doc) {
        return;
    }
    XmlTag& root = *doc->GetTag(0);
    for (int i = 0; i < root.TagCount(); ++i) {
        XmlTag& player = *root.GetTag(i);
        if (player.Name != "Player" || PlayerName(player) != currentName_) {
            continue;
        }
        // The player's child tags are replaced by one fresh CurrentState; its attributes,
        // including Name, stay.
        player.ClearTags();
        XmlTag* state = player.AddTag("CurrentState");
        state->AddTag("CurrentScene", std::to_string(session_.sceneNumber));
        state->AddTag("CurrentLevel", std::to_string(session_.levelNumber));
        state->AddTag("GlobalCurrentLevel", std::to_string(session_.completedLevels));
        state->AddTag("CurrentScore", std::to_string(session_.totalScore));
        state->AddTag("PrevScore", std::to_string(session_.savedTotalScore));
        state->AddTag("GameMode", std::to_string(session_.gameMode));
    }
    file_.Write(*doc);
}

void Players::FillPlayersGrid() {
    const std::unique_ptr<XmlParser> doc = file_.Read();
    grids_.ClearGrid(kPlayersGrid);
    gridNames_.clear();
    if (!doc) {
        return;
    }
    const XmlTag& root = *doc->GetTag(0);
    for (int i = 0; i < root.TagCount(); ++i) {
        // Rows follow the children's order, and the selection is set to the current player's row.
        gridNames_.push_back(PlayerName(*root.GetTag(i)));
        grids_.AddGridRow(kPlayersGrid, {gridNames_.back()});
    }
    grids_.SelectGridRow(kPlayersGrid, CurrentIndex(root));
}

std::string Players::GridRowName(int row) const {
    return row >= 0 && row < static_cast<int>(gridNames_.size()) ? gridNames_[static_cast<std::size_t>(row)]
                                                                  : std::string();
}

HighScoreTable Players::UnfinishedGames() const {
    HighScoreTable games;
    const std::unique_ptr<XmlParser> doc = file_.Read();
    if (!doc) {
        return games;
    }
    const XmlTag& root = *doc->GetTag(0);
    for (int i = 0; i < root.TagCount(); ++i) {
        const XmlTag* state = root.GetTag(i)->TagByName("CurrentState");
        const XmlTag* score = state != nullptr ? state->TagByName("CurrentScore") : nullptr;
        // A score of exactly "0" or one that does not parse is left out; each entry kept is
        // flagged in progress (true).
        if (score == nullptr || Trim(score->Text) == "0") {
            continue;
        }
        if (const std::optional<int> value = ParseInt(Trim(score->Text))) {
            games.push_back({PlayerName(*root.GetTag(i)), *value, true});
        }
    }
    return games;
}

}  // namespace gw
