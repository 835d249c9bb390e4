#include "game/key_play.h"

#include "game/piece_queue.h"
#include "platform/key_codes.h"

namespace gw {

namespace {

std::optional<KeyDirection> DirectionOf(KeyAction action) {
    switch (action) {
        case KeyAction::Left:
            return KeyDirection::Left;
        case KeyAction::Right:
            return KeyDirection::Right;
        case KeyAction::Up:
            return KeyDirection::Up;
        case KeyAction::Down:
            return KeyDirection::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

KeyAction KeyActionOf(int key) {
    namespace vk = platform::vk;
    switch (key) {
        case vk::Left:
        case 'A':
            return KeyAction::Left;
        case vk::Right:
        case 'D':
            return KeyAction::Right;
        case vk::Up:
        case 'W':
            return KeyAction::Up;
        case vk::Down:
        case 'S':
            return KeyAction::Down;
        case vk::Space:
        case vk::Return:
            return KeyAction::Press;
        case 'E':
        case vk::Next:
            return KeyAction::TurnForward;
        case 'Q':
        case vk::Prior:
            return KeyAction::TurnBackward;
        case vk::Back:
            return KeyAction::Throw;
        case 'C':
            return KeyAction::Cat;
        default:
            return KeyAction::None;
    }
}

bool KeyPlay::Playable(const std::string& topWindow) const {
    const GameSession& s = ctx_.session;
    return s.gameState == GameState::Playing && !s.levelFinished && (topWindow.empty() || topWindow == "WGame");
}

bool KeyPlay::Act(KeyAction action, int64_t now, const std::string& topWindow) {
    if (action == KeyAction::None || !Playable(topWindow)) {
        return false;
    }
    if (action == KeyAction::Cat) {
        CallCat(now);
        return true;
    }
    const bool wasVisible = visible_ && Cursor().has_value();
    if (!wasVisible) {
        ShowAtMouse();
    }
    if (const auto direction = DirectionOf(action)) {
        // The first arrow only shows where the cursor is.
        if (wasVisible) {
            Move(*direction, now, topWindow);
        }
        return true;
    }
    switch (action) {
        case KeyAction::Press:
            Press(now, topWindow);
            break;
        case KeyAction::TurnForward:
        case KeyAction::TurnBackward:
            // The wheel turns the held piece as the keys do: towards the player turns it back.
            input_.MouseWheel(action == KeyAction::TurnBackward ? 1 : -1);
            break;
        default:
            Throw(now, topWindow);
            break;
    }
    return true;
}

std::optional<KeySpot> KeyPlay::Cursor() const {
    if (!visible_) {
        return std::nullopt;
    }
    const std::vector<KeySpot> spots = KeySpots(ctx_);
    for (const KeySpot& spot : spots) {
        if (spot.SamePlace(spot_)) {
            return spot;
        }
    }
    return NearestSpot(spots, spot_.x, spot_.y);
}

void KeyPlay::ShowAtMouse() {
    const std::optional<KeySpot> nearest = NearestSpot(KeySpots(ctx_), ctx_.session.mouseX, ctx_.session.mouseY);
    visible_ = nearest.has_value();
    if (nearest) {
        spot_ = *nearest;
    }
}

void KeyPlay::Move(KeyDirection direction, int64_t now, const std::string& topWindow) {
    const std::optional<KeySpot> from = Cursor();
    if (!from) {
        return;
    }
    spot_ = NextSpot(KeySpots(ctx_), *from, direction).value_or(*from);
    PointMouseAt(spot_, now, topWindow);
}

void KeyPlay::Press(int64_t now, const std::string& topWindow) {
    const std::optional<KeySpot> at = Cursor();
    if (!at) {
        return;
    }
    spot_ = *at;
    PointMouseAt(spot_, now, topWindow);
    input_.MouseDown(GameMouseButton::Left, 0, ctx_.session.mouseX, ctx_.session.mouseY, now, topWindow);
    input_.MouseUp(GameMouseButton::Left);
    // The piece now in the hand (or none) decides where the mouse stands on the cursor.
    if (const std::optional<KeySpot> after = Cursor()) {
        spot_ = *after;
        PointMouseAt(spot_, now, topWindow);
    }
}

// The piece goes to the drop section as a click there would throw it; the cursor stays.
void KeyPlay::Throw(int64_t now, const std::string& topWindow) {
    if (ctx_.session.hand < 0) {
        return;
    }
    input_.MouseDown(GameMouseButton::Left, 0, kDropSectionX, kDropSectionClickY, now, topWindow);
    input_.MouseUp(GameMouseButton::Left);
    if (const std::optional<KeySpot> at = Cursor()) {
        spot_ = *at;
        PointMouseAt(spot_, now, topWindow);
    }
}

void KeyPlay::PointMouseAt(const KeySpot& spot, int64_t now, const std::string& topWindow) {
    const ScreenSpot point = ActionPoint(spot, HeldCells());
    input_.MouseMove(point.x, point.y, now, topWindow);
}

// The power the cat offers is used as a click on the resting cat uses it; unlike a click, the
// key never puts the held piece down on the way, so it works whatever the hand holds.
void KeyPlay::CallCat(int64_t now) {
    if (ctx_.session.catMind >= 0 && ctx_.hooks.Cat().IsCatIdle()) {
        ctx_.hooks.Cat().MakeCatMind(now);
    }
}

int KeyPlay::HeldCells() const {
    const GameSession& s = ctx_.session;
    if (s.hand < 0 || s.hand >= static_cast<int>(s.pieces.size())) {
        return 0;
    }
    return ctx_.TypeOf(s.pieces[static_cast<std::size_t>(s.hand)]).CellCount();
}

}  // namespace gw
