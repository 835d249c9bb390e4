#include "game/demo.h"

#include "game/bonuses.h"
#include "game/piece_queue.h"

namespace gw {
namespace {

constexpr int kDemoScene = 1;

platform::Event MouseEventOf(const DemoEvent& event) {
    platform::Event e;
    e.x = event.x;
    e.y = event.y;
    switch (event.kind) {
        case DemoEvent::Kind::MouseMove:
            e.type = platform::EventType::MouseMove;
            break;
        case DemoEvent::Kind::LeftDown:
            e.type = platform::EventType::MouseDown;
            break;
        case DemoEvent::Kind::LeftUp:
            e.type = platform::EventType::MouseUp;
            break;
        default:
            e.type = platform::EventType::MouseDown;
            e.button = platform::MouseButton::Right;
            break;
    }
    return e;
}

}  // namespace

void Demo::NoteMouse(const platform::Event& event, int64_t now) {
    StartFrame(now);
    if (event.type != platform::EventType::MouseWheel) {
        mouseX_ = event.x;
        mouseY_ = event.y;
    }
}

// The level's intro runs frame by frame and a falling layer's pace is drawn at random, so
// they last differently in the recording and in the playback; nobody can act meanwhile. The
// demo's clock stands still then, in the recording as in the playback, so every event finds
// the game as it was recorded.
bool Demo::GamePlaysItself() const {
    const GameState state = ctx_.session.gameState;
    return state == GameState::LevelIntro || state == GameState::ElementsEnter || state == GameState::LayerFall;
}

// Called at the first news of every frame, before its events: whether the last frame's time
// counts depends on how that frame left the game.
void Demo::StartFrame(int64_t now) {
    now_ = now;
    if (now == lastTick_) {
        return;
    }
    const int64_t held = GamePlaysItself() ? now - lastTick_ : 0;
    lastTick_ = now;
    recorder_.Hold(held);
    player_.Hold(held);
}

bool Demo::IgnoresRealEvent(const platform::Event& event) const {
    if (!player_.Playing() || performing_) {
        return false;
    }
    return event.type == platform::EventType::MouseMove || event.type == platform::EventType::MouseUp ||
           event.type == platform::EventType::MouseWheel;
}

void Demo::RecordLine(const std::string& eventName) {
    const std::optional<DemoEvent::Kind> kind = MouseEventKind(eventName);
    if (!kind) {
        return;
    }
    DemoEvent event;
    event.kind = *kind;
    event.x = mouseX_;
    event.y = mouseY_;
    recorder_.Add(event, now_);
}

void Demo::RecordNewPiece(int piece) {
    if (!recorder_.Active() || inMouseEvent_) {
        return;
    }
    const Piece& p = ctx_.PieceAt(piece);
    DemoEvent event;
    event.kind = DemoEvent::Kind::NewPiece;
    event.pieceType = p.type;
    event.colour = p.colour;
    event.pieceKind = p.kind;
    recorder_.Add(event, now_);
}

void Demo::StartRecording(int64_t now) {
    now_ = now;
    lastTick_ = now;
    recorder_.Start(ctx_.session.levelNumber, now);
    // Recording starts in play: a menu standing over the level goes.
    if (ctx_.session.gameState == GameState::Paused) {
        while (!ctx_.host.TopWindow().empty() && ctx_.host.TopWindow() != "WGame") {
            ctx_.host.CloseTopWindow();
        }
        ctx_.session.gameState = GameState::Playing;
        ctx_.hooks.Board().RedrawBoardBackground();
    }
}

bool Demo::StopRecording(const std::string& path) { return recorder_.Stop(path, mouseX_, mouseY_, now_); }

bool Demo::StartPlayback(const DemoScript& script, int64_t now, const MouseHandler& mouse) {
    if (player_.Playing() || shown_) {
        return false;
    }
    const PlayerPlace place = SavePlace();
    ctx_.session.gameMode = kGameModeNormal;
    bool started = false;
    try {
        started = startLevel_(kDemoScene, script.level, now);
    } catch (...) {
        RestorePlace(place);
        throw;
    }
    if (!started) {
        RestorePlace(place);
        return false;
    }
    saved_ = place;
    shown_ = true;
    now_ = now;
    ctx_.session.timers.pausedAt = -1;
    // The level's window alone: every open window is drawn, and the demo's clicks must land
    // as they did when it was recorded.
    ctx_.host.CloseAllWindows();
    ctx_.host.ShowModal("WGame");
    ctx_.hooks.Board().MarkScreenDirty();
    player_.Start(script, now);
    lastTick_ = now;
    Play(now, mouse);
    return true;
}

void Demo::Play(int64_t now, const MouseHandler& mouse) {
    StartFrame(now);
    player_.Advance(now, [&](const DemoEvent& event) { Perform(event, mouse); });
    FinishIfEnded();
}

void Demo::RecordBonus(int layer, int frag, int kind) {
    if (!recorder_.Active()) {
        return;
    }
    DemoEvent event;
    event.kind = DemoEvent::Kind::GiveBonus;
    event.layer = layer;
    event.frag = frag;
    event.bonusKind = kind;
    recorder_.Add(event, now_);
}

void Demo::Perform(const DemoEvent& event, const MouseHandler& mouse) {
    switch (event.kind) {
        case DemoEvent::Kind::NewPiece:
            PutPiece(event);
            return;
        case DemoEvent::Kind::GiveBonus:
            GiveBonus(event);
            return;
        case DemoEvent::Kind::RightUp:
        case DemoEvent::Kind::Ignored:
            return;
        default:
            break;
    }
    // The rules tell the demo's own clicks from the player's by this flag.
    struct Performing {
        bool& flag;
        explicit Performing(bool& f) : flag(f) { flag = true; }
        ~Performing() { flag = false; }
    } performing(performing_);
    mouse(MouseEventOf(event));
}

// The piece comes exactly as recorded, never drawn at random; a type the board does not have
// is left out.
void Demo::PutPiece(const DemoEvent& event) {
    if (event.pieceType < 0 || event.pieceType >= ctx_.geo.TypeCount()) {
        return;
    }
    if (NewPieceInQueue(ctx_, event.pieceType, event.colour, event.pieceKind, now_)) {
        // As the generator's own piece would, it puts off the next one.
        ctx_.session.timers.nextNewPiece = now_ + ctx_.session.settings.newPiecePeriod;
    }
}

void Demo::StopPlayback() {
    player_.Stop();
    FinishIfEnded();
}

void Demo::FinishIfEnded() {
    if (shown_ && !player_.Playing()) {
        BackToTitle();
    }
}

void Demo::BackToTitle() {
    shown_ = false;
    ctx_.host.CloseAllWindows();
    ctx_.host.ShowModal("WTitle");
    ctx_.host.AddTimedSound("SeaShore.ogg", now_, 6000, 0, 0);
    RestorePlace(saved_);
    ctx_.session.gameState = GameState::Title;
    ctx_.hooks.Cat().LoadCatSurfaces();
    ctx_.hooks.Board().MarkScreenDirty();
}

Demo::PlayerPlace Demo::SavePlace() const {
    const GameSession& s = ctx_.session;
    return PlayerPlace{s.sceneNumber,   s.levelNumber, s.sceneLevels,     s.completedLevels,
                       s.gameMode,      s.tutorialStep, s.tutorialOff,    s.totalScore,
                       s.levelScore,    s.savedTotalScore, s.savedLevelScore};
}

void Demo::RestorePlace(const PlayerPlace& place) {
    GameSession& s = ctx_.session;
    s.sceneNumber = place.scene;
    s.levelNumber = place.level;
    s.sceneLevels = place.sceneLevels;
    s.completedLevels = place.completedLevels;
    s.gameMode = place.gameMode;
    s.tutorialStep = place.tutorialStep;
    s.tutorialOff = place.tutorialOff;
    s.totalScore = place.totalScore;
    s.levelScore = place.levelScore;
    s.savedTotalScore = place.savedTotalScore;
    s.savedLevelScore = place.savedLevelScore;
}

// The sign appears where it was recorded; one the level has no free cell for is left out.
void Demo::GiveBonus(const DemoEvent& event) {
    const GameSession& s = ctx_.session;
    if (event.layer < 0 || event.layer >= static_cast<int>(s.layers.size()) || event.bonusKind < kBonusFlake ||
        event.bonusKind > kBonusBoom) {
        return;
    }
    const Layer& layer = ctx_.LayerAt(event.layer);
    if (!layer.HasFrag(event.frag) || layer.IsOccupied(event.frag) || FindBonus(s, event.layer, event.frag) >= 0) {
        return;
    }
    AddBonus(ctx_, event.layer, event.frag, event.bonusKind, now_);
}

}  // namespace gw
