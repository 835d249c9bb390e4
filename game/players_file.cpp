/*
 * Turns "players.dat" bytes into a checked XML document and back, and reads and writes the file.
 * Reading accepts either plain text or bytes scrambled with kPlayersKey; writing always scrambles
 * with the same ScrambleStream call. Player names are escaped on the way into the Name attribute
 * and unescaped on the way out. A file that fails to parse is renamed aside, so readers see no
 * file rather than an error.
 */
#include "game/players_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/game_error.h"
#include "core/ini_file.h"
#include "core/log.h"
#include "core/scramble_stream.h"
#include "game/name_escape.h"

namespace gw {
namespace {

constexpr std::string_view kRoot = "PlayersListXML";

}  // namespace

std::unique_ptr<XmlParser> ParsePlayers(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> plain(bytes.begin(), bytes.end());
    // Plain-text files are accepted as they are; anything else is first passed through
    // ScrambleStream with the key.
    if (!IsPlainText(plain)) {
        plain = ScrambleStream(plain, kPlayersKey);
    }
    auto doc = std::make_unique<XmlParser>();
    doc->LoadFromText(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
    const XmlTag* root = doc->GetTag(0);
    if (root == nullptr) {
        throw GameError(" XML file does not has tags!");
    }
    if (root->Name != kRoot) {
        throw GameError("Foreign players root " + root->Name);
    }
    return doc;
}

std::string PlayersBytes(XmlParser& doc) {
    const std::string text = doc.SaveToText();
    // Every write is scrambled, so a file read as plain text is stored scrambled the next time it
    // is written.
    const std::vector<uint8_t> scrambled =
        ScrambleStream(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), kPlayersKey);
    return std::string(scrambled.begin(), scrambled.end());
}

std::string PlayerName(const XmlTag& player) {
    const XmlAttribute* name = player.AttributeByName("Name");
    return name != nullptr ? UnescapeName(name->Value) : std::string();
}

void SetPlayerName(XmlTag& player, std::string_view name) {
    if (XmlAttribute* attribute = player.AttributeByName("Name")) {
        attribute->Value = EscapeName(name);
    } else {
        player.AddAttribute("Name", EscapeName(name));
    }
}

int FindPlayer(const XmlTag& root, std::string_view name) {
    for (int i = 0; i < root.TagCount(); ++i) {
        const XmlTag& tag = *root.GetTag(i);
        // The comparison uses unescaped names, the same form that SetPlayerName receives.
        if (tag.Name == "Player" && PlayerName(tag) == name) {
            return i;
        }
    }
    return -1;
}

bool PlayersFile::Exists() const {
    std::error_code error;
    // The error_code overload makes a failure read as false instead of throwing; a directory at
    // the path does not count.
    return std::filesystem::is_regular_file(path_, error);
}

std::unique_ptr<XmlParser> PlayersFile::Read() const {
    std::ifstream in(path_, std::ios::binary);
    // A missing or unopenable file gives nullptr without renaming anything.
    if (!in) {
        return nullptr;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    try {
        // Only GameError is caught here; other exceptions reach the caller.
        return ParsePlayers(bytes);
    } catch (const GameError& e) {
        std::error_code error;
        // A failed rename is ignored. After a successful one, the path is free and later reads
        // find no file.
        std::filesystem::rename(path_, path_ + ".bad", error);
        WriteLog("Players file " + path_ + " cannot be read (" + e.what() + "); kept as " + path_ + ".bad");
        return nullptr;
    }
}

void PlayersFile::Write(XmlParser& doc) const { WriteFileAtomically(path_, PlayersBytes(doc)); }

}  // namespace gw
