#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/xml_parser.h"

namespace gw {

// The document of "players.dat" from the file's bytes: unscrambled unless it is plain text,
// then parsed. Throws GameError " XML file does not has tags!" for a document without any
// element and GameError "Foreign players root <name>" for a root other than PlayersListXML.
std::unique_ptr<XmlParser> ParsePlayers(std::span<const uint8_t> bytes);

// The scrambled bytes that "players.dat" stores for a document.
std::string PlayersBytes(XmlParser& doc);

// Names are kept XML-escaped inside the attribute, since the reader keeps attribute values as
// they stand: a quote or an ampersand in a name then survives the file unchanged.
std::string PlayerName(const XmlTag& player);
void SetPlayerName(XmlTag& player, std::string_view name);
// Index of the first Player child with exactly this name; -1 when there is none.
int FindPlayer(const XmlTag& root, std::string_view name);

// "players.dat" in the user folder.
class PlayersFile {
public:
    explicit PlayersFile(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }
    bool Exists() const;
    // The document, or nullptr when there is no file. A file that cannot be read as a players
    // list is never overwritten: it is renamed with ".bad", the log says so, and the game goes
    // on as if there were no file.
    std::unique_ptr<XmlParser> Read() const;
    // Through a temporary file and a rename. Throws GameError.
    void Write(XmlParser& doc) const;

private:
    std::string path_;
};

}  // namespace gw
