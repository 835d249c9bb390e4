/*
 * Stands in for the game host and for the gameplay's hooks in tests. Each call is turned into one
 * text line in calls, and some calls also update plain state: the window stack, the property map
 * and the set of loaded pictures. Later queries such as TopWindow, GetProperty and HasPicture
 * answer from that same state, so they agree with what was called before. Tests seed the public
 * fields first (pictures, resident, sizes, effectPictures, catIdle, demoPlaying, refusedPiece) to
 * steer the answers. Afterwards they check calls with Has or Count, or read the state directly.
 */
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/game_hooks.h"
#include "game/game_host.h"

namespace gw::test {

// Records every call of the gameplay into the rest of the game as one readable line, so tests
// can check what was shown, played and started, and in which order.
class RecordingHost : public GameHost {
public:
    // One line per host call, e.g. "Set WTitle_LWelcome.Caption=Welcome, Ann" or "ShowModal
    // WYourName".
    std::vector<std::string> calls;
    // Full effect requests, for fields that the call line does not show.
    std::vector<EffectRequest> effects;
    // Pictures loaded and not yet freed; HasPicture answers from here.
    std::set<std::string> pictures;
    // Seeded by tests; IsResidentPicture only reads it.
    std::set<std::string> resident;
    // Seeded sizes; PictureSizeOf and PictureAlphaAt treat a missing name as an unknown picture.
    std::map<std::string, PicSize> sizes;
    std::map<std::string, std::vector<std::string>> effectPictures;  // by effect file
    // Alpha reported for every point inside a seeded picture's size.
    int alphaEverywhere = 255;

    std::vector<std::string> windows;                          // the open windows, bottom first
    std::map<std::string, std::string> properties;           // "object.property" -> value

    // A window already open is neither pushed again nor moved up, though the call is still
    // recorded. For example, with {WTitle, WYourName}, ShowModal("WTitle") leaves WYourName on
    // top.
    void ShowModal(const std::string& w) override {
        calls.push_back("ShowModal " + w);
        if (std::find(windows.begin(), windows.end(), w) == windows.end()) {
            windows.push_back(w);
        }
    }
    // Removes the window wherever it sits in the stack, not only from the top; an unknown name
    // changes nothing.
    void HideModal(const std::string& w) override {
        calls.push_back("HideModal " + w);
        windows.erase(std::remove(windows.begin(), windows.end(), w), windows.end());
    }
    // Stored under "object.property", the same key tests read, e.g. ("WTitle_LWelcome", "Caption",
    // v) gives "WTitle_LWelcome.Caption".
    void SetProperty(const std::string& o, const std::string& p, const std::string& v) override {
        calls.push_back("Set " + o + "." + p + "=" + v);
        properties[o + "." + p] = v;
    }
    void CloseAllWindows() override {
        calls.push_back("CloseAll");
        windows.clear();
    }
    // On an empty stack only the call is recorded.
    void CloseTopWindow() override {
        calls.push_back("CloseTop");
        if (!windows.empty()) {
            windows.pop_back();
        }
    }
    std::string TopWindow() override { return windows.empty() ? std::string() : windows.back(); }
    // Uses find so that reading an unset property returns empty without adding a key.
    std::string GetProperty(const std::string& o, const std::string& p) override {
        const auto it = properties.find(o + "." + p);
        return it == properties.end() ? std::string() : it->second;
    }
    void ResetInterfaceInput() override { calls.push_back("ResetInput"); }
    void ShowWarning(const std::string& h, int x, int y) override {
        calls.push_back("Warning " + h + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void PlaySound(const std::string& s) override { calls.push_back("Sound " + s); }
    void ScheduleSound(const std::string& s, int64_t at) override {
        calls.push_back("ScheduleSound " + s + " " + std::to_string(at));
    }
    void AddTimedSound(const std::string& s, int64_t start, int period, int work, int pause) override {
        calls.push_back("TimedSound " + s + " " + std::to_string(start) + " " + std::to_string(period) + " " +
                        std::to_string(work) + " " + std::to_string(pause));
    }
    void ClearTimedSounds() override { calls.push_back("ClearTimedSounds"); }
    void PlayMusic(const std::string& f, int in, int out, int pos) override {
        calls.push_back("Music " + f + " " + std::to_string(in) + " " + std::to_string(out) + " " + std::to_string(pos));
    }
    void StopAllSound() override { calls.push_back("StopAllSound"); }
    // Returns the pictures seeded for this effect file, or none.
    std::vector<std::string> StartEffect(const EffectRequest& r) override {
        effects.push_back(r);
        calls.push_back("Effect " + r.name + " " + r.file);
        const auto it = effectPictures.find(r.file);
        return it == effectPictures.end() ? std::vector<std::string>{} : it->second;
    }
    void RemoveEffects(const std::string& n) override { calls.push_back("RemoveEffects " + n); }
    void ClearLevelEffects() override { calls.push_back("ClearLevelEffects"); }
    void SetEffectMaxLifetime(const std::string& f, int ms) override {
        calls.push_back("MaxLifetime " + f + " " + std::to_string(ms));
    }
    bool HasPicture(const std::string& n) override { return pictures.count(n) > 0; }
    void LoadPicture(const std::string& n, bool alpha) override {
        pictures.insert(n);
        calls.push_back(std::string(alpha ? "LoadAlpha " : "Load ") + n);
    }
    void FreePicture(const std::string& n) override {
        pictures.erase(n);
        calls.push_back("Free " + n);
    }
    bool IsResidentPicture(const std::string& n) override { return resident.count(n) > 0; }
    std::optional<PicSize> PictureSizeOf(const std::string& n) override {
        const auto it = sizes.find(n);
        return it == sizes.end() ? std::nullopt : std::optional<PicSize>(it->second);
    }
    // Inside the size the result is alphaEverywhere, otherwise 0. With a size of 10 by 5, (9,4)
    // gives 255 by default while (10,0) and (-1,0) give 0. An unknown picture always gives 0.
    int PictureAlphaAt(const std::string& n, int x, int y) override {
        const auto s = PictureSizeOf(n);
        return s && x >= 0 && y >= 0 && x < s->w && y < s->h ? alphaEverywhere : 0;
    }
    void WriteLog(const std::string& line) override { calls.push_back("Log " + line); }

    // Matches whole recorded lines only, so the text must be exact.
    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // Leaves the window stack, properties and pictures as they are, so a test can clear the log
    // mid-way and keep its screen.
    void Clear() {
        calls.clear();
        effects.clear();
    }
};

// Records the gameplay's calls into its neighbours (board view, cat, tutorial, demo).
class RecordingHooks : public GameHooks, public BoardHooks, public CatHooks, public TutorialHooks, public DemoHooks {
public:
    // Registers itself once for each neighbour interface; the cast picks which base is handed to
    // Plug.
    RecordingHooks() {
        Plug(static_cast<BoardHooks&>(*this));
        Plug(static_cast<CatHooks&>(*this));
        Plug(static_cast<TutorialHooks&>(*this));
        Plug(static_cast<DemoHooks&>(*this));
    }

    std::vector<std::string> calls;
    bool catIdle = true;
    bool demoPlaying = false;
    // AllowTakeFromQueue refuses only the piece equal to this value; the default -1 refuses none
    // of the usual piece numbers.
    int refusedPiece = -1;

    void RedrawBoardBackground() override { calls.push_back("RedrawBackground"); }
    void MarkScreenDirty() override { calls.push_back("Dirty"); }
    void RecomputeLights(int layer) override { calls.push_back("Lights " + std::to_string(layer)); }
    void BuildSceneBackground() override { calls.push_back("SceneBackground"); }
    void SlideElementsIn() override { calls.push_back("SlideIn"); }
    void SlideElementsOut() override { calls.push_back("SlideOut"); }
    void StartLayerSparkle(int layer) override { calls.push_back("Sparkle " + std::to_string(layer)); }
    void DrawRevealStep(int counter) override { calls.push_back("Reveal " + std::to_string(counter)); }
    bool IsCatIdle() override { return catIdle; }
    // Records the call without the time, unlike BornBonus, so matching does not depend on clock
    // values.
    void MakeCatMind(int64_t) override { calls.push_back("MakeCatMind"); }
    void CheckBonusPresent(int layer, int frag, int64_t) override {
        calls.push_back("Bonus " + std::to_string(layer) + " " + std::to_string(frag));
    }
    void BornBonus(int64_t now) override { calls.push_back("BornBonus " + std::to_string(now)); }
    void PlaceBonus(int layer, int frag, int64_t now) override {
        calls.push_back("PlaceBonus " + std::to_string(layer) + " " + std::to_string(frag) + " " + std::to_string(now));
    }
    void ExpireBonuses(int64_t now) override { calls.push_back("ExpireBonuses " + std::to_string(now)); }
    void ClearBonuses() override { calls.push_back("ClearBonuses"); }
    void LoadCatSurfaces() override { calls.push_back("CatSurfaces"); }
    void PlayBegins(int64_t now) override { calls.push_back("PlayBegins " + std::to_string(now)); }
    void DoNextTutorialStep(int64_t) override { calls.push_back("TutorialStep"); }
    void HideTutorialHints() override { calls.push_back("HideHints"); }
    // Not recorded; a test steers the answer through refusedPiece.
    bool AllowTakeFromQueue(int piece) override { return piece != refusedPiece; }
    void MakeGameHint(int64_t now) override { calls.push_back("GameHint " + std::to_string(now)); }
    bool IsDemoPlaying() override { return demoPlaying; }
    void RecordNewPiece(int piece) override { calls.push_back("DemoNewFishka " + std::to_string(piece)); }
    void ReopenArchive() override { calls.push_back("ReopenArchive"); }

    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

}  // namespace gw::test
