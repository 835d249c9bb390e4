#include "shell/game_report.h"

#include <cstdio>

#include "core/ini_file.h"

namespace gw {

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x80) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string GameReport::ToJson() const {
    std::string windows;
    for (const std::string& name : Windows) {
        windows += (windows.empty() ? "" : ", ") + JsonString(name);
    }
    return "{\n  \"GameState\": " + std::to_string(GameState) + ",\n  \"Scene\": " + std::to_string(Scene) +
           ",\n  \"Level\": " + std::to_string(Level) + ",\n  \"Score\": " + std::to_string(Score) +
           ",\n  \"Windows\": [" + windows + "],\n  \"Frames\": " + std::to_string(Frames) +
           ",\n  \"StateHash\": \"" + std::to_string(StateHash) + "\",\n  \"Language\": " + JsonString(Language) + "\n}\n";
}

void GameReport::Save(const std::string& path) const { WriteFileAtomically(path, ToJson()); }

}  // namespace gw
