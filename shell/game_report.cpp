#include "shell/game_report.h"

#include <cstdio>

#include "core/ini_file.h"

namespace gw {
namespace {

// `text` as a JSON string literal, quotes included. Bytes above 127 are taken as Latin-1 (the
// game's 8-bit names) unless the text is UTF-8 (names the player typed).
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

// The report's fields in order, one per line, as a JSON object.
class JsonObject {
public:
    void Add(const std::string& name, int64_t value) { Field(name, std::to_string(value)); }
    void Add(const std::string& name, const std::string& value) { Field(name, Quote(value, false)); }
    // Names the player typed are UTF-8 and go out as they are.
    void AddUtf8(const std::string& name, const std::string& value) { Field(name, Quote(value, true)); }
    void Add(const std::string& name, bool value) { Field(name, value ? "true" : "false"); }
    void Add(const std::string& name, const std::vector<std::string>& values) {
        std::string list;
        for (const std::string& value : values) {
            list += (list.empty() ? "" : ", ") + Quote(value, false);
        }
        Field(name, "[" + list + "]");
    }
    std::string Text() const { return "{\n" + body_ + "\n}\n"; }

private:
    void Field(const std::string& name, const std::string& json) {
        body_ += (body_.empty() ? "  " : ",\n  ") + Quote(name, false) + ": " + json;
    }
    std::string body_;
};

}  // namespace

std::string GameReport::ToJson() const {
    JsonObject json;
    json.Add("GameState", int64_t{GameState});
    json.Add("Scene", int64_t{Scene});
    json.Add("Level", int64_t{Level});
    json.Add("Score", Score);
    json.Add("Windows", Windows);
    json.Add("TopWindow", TopWindow);
    json.AddUtf8("Player", Player);
    json.Add("Frames", Frames);
    // As a string: a 64-bit hash does not survive JSON readers that keep numbers as doubles.
    json.Add("StateHash", std::to_string(StateHash));
    json.Add("SoundsStarted", SoundsStarted);
    json.Add("Music", Music);
    json.Add("EffectsStarted", EffectsStarted);
    json.Add("MissingAssets", MissingAssets);
    json.Add("Language", Language);
    json.Add("PiecesPlaced", int64_t{PiecesPlaced});
    json.Add("PiecesThrown", int64_t{PiecesThrown});
    json.Add("BonusesCaught", int64_t{BonusesCaught});
    json.Add("CatMind", int64_t{CatMind});
    json.Add("TutorialStep", int64_t{TutorialStep});
    json.Add("DemoPlaying", DemoPlaying);
    return json.Text();
}

void GameReport::Save(const std::string& path) const { WriteFileAtomically(path, ToJson()); }

}  // namespace gw
