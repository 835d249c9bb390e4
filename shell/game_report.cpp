#include "shell/game_report.h"

#include <cstdio>

#include "core/ini_file.h"

namespace gw {

namespace {

std::string Quote(const std::string& text, bool utf8) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || (byte >= 0x80 && !utf8)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string JsonString(const std::string& text) { return Quote(text, false); }

std::string JsonUtf8String(const std::string& text) { return Quote(text, true); }

std::string GameReport::ToJson() const {
    std::string windows;
    for (const std::string& name : Windows) {
        windows += (windows.empty() ? "" : ", ") + JsonString(name);
    }
    return "{\n  \"GameState\": " + std::to_string(GameState) + ",\n  \"Scene\": " + std::to_string(Scene) +
           ",\n  \"Level\": " + std::to_string(Level) + ",\n  \"Score\": " + std::to_string(Score) +
           ",\n  \"Windows\": [" + windows + "],\n  \"Frames\": " + std::to_string(Frames) +
           ",\n  \"StateHash\": \"" + std::to_string(StateHash) + "\",\n  \"Player\": " + JsonUtf8String(Player) + "\n}\n";
}

void GameReport::Save(const std::string& path) const { WriteFileAtomically(path, ToJson()); }

}  // namespace gw
