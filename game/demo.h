#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/demo_player.h"
#include "game/demo_recorder.h"
#include "game/game_context.h"
#include "platform/window.h"

namespace gw {

// The recorded game the title's Demo button shows, and its recording. Playback starts a level
// of the first scene and sends the recorded mouse events through the game window's own mouse
// handler, so the real gameplay and windows react to them; the pieces that entered the queue
// are put there again instead of being drawn at random. The player's scene, level and scores
// are put back when the demo ends.
class Demo : public DemoHooks {
public:
    using MouseHandler = std::function<void(const platform::Event&)>;
    // Loads a scene and starts one of its levels directly (without the tutorial).
    using LevelStarter = std::function<bool(int scene, int level, int64_t now)>;

    Demo(GameContext& ctx, LevelStarter startLevel) : ctx_(ctx), startLevel_(std::move(startLevel)) {}

    bool IsDemoPlaying() override { return player_.Playing(); }
    // Ends the playback and brings the title back (a real click does this).
    void StopPlayback() override;
    bool IsRecording() override { return recorder_.Active(); }
    bool IsPerforming() override { return performing_; }
    void RecordLine(const std::string& eventName) override;
    void RecordNewPiece(int piece) override;
    void RecordBonus(int layer, int frag, int kind) override;

    // Where the pointer is and the frame's time, noted before the rules see an event.
    void NoteMouse(const platform::Event& event, int64_t now);
    // Held while the rules handle a mouse event. A piece that enters the queue meanwhile (one
    // taken back from the board) is not recorded: replaying the click brings it back.
    class MouseScope {
    public:
        explicit MouseScope(Demo& demo) : demo_(demo) { demo_.inMouseEvent_ = true; }
        ~MouseScope() { demo_.inMouseEvent_ = false; }
        MouseScope(const MouseScope&) = delete;
        MouseScope& operator=(const MouseScope&) = delete;

    private:
        Demo& demo_;
    };
    void NoteTime(int64_t now) { StartFrame(now); }
    // While a demo plays the player's own pointer moves, releases and wheel turns do nothing.
    bool IgnoresRealEvent(const platform::Event& event) const;

    // Starts playing `script` at `now`; false, and nothing changed, when its level cannot be
    // started. The first event is performed at once.
    bool StartPlayback(const DemoScript& script, int64_t now, const MouseHandler& mouse);
    // Performs the events due at `now` (called once per frame while playing).
    void Play(int64_t now, const MouseHandler& mouse);

    // Recording (a developer key): from now on mouse events and new pieces are written down.
    void StartRecording(int64_t now);
    // See DemoRecorder::Stop.
    bool StopRecording(const std::string& path);

private:
    // What the demo's level replaces and the title gets back.
    struct PlayerPlace {
        int scene = 1;
        int level = 0;
        std::vector<std::string> sceneLevels;
        int completedLevels = 0;
        int gameMode = kGameModeNormal;
        int tutorialStep = 1;
        bool tutorialOff = false;
        int32_t totalScore = 0;
        int32_t levelScore = 0;
        int32_t savedTotalScore = 0;
        int32_t savedLevelScore = 0;
    };
    bool GamePlaysItself() const;
    // The demo's clock stands still over a frame the game played by itself.
    void StartFrame(int64_t now);
    PlayerPlace SavePlace() const;
    void RestorePlace(const PlayerPlace& place);
    void Perform(const DemoEvent& event, const MouseHandler& mouse);
    void PutPiece(const DemoEvent& event);
    void GiveBonus(const DemoEvent& event);
    void FinishIfEnded();
    void BackToTitle();

    GameContext& ctx_;
    LevelStarter startLevel_;
    DemoRecorder recorder_;
    DemoPlayer player_;
    PlayerPlace saved_;
    bool performing_ = false;
    bool inMouseEvent_ = false;
    bool shown_ = false;  // a demo's level is on screen
    int64_t now_ = 0;
    int64_t lastTick_ = 0;
    int mouseX_ = 0;
    int mouseY_ = 0;
};

}  // namespace gw
