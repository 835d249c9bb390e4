/*
 * Turns the autoplay player's choices into the events a person would make, in one of two ways
 * picked when the hands are made. Mouse hands click: a left click at the chosen point, on the drop
 * section or on the middle of the cat's body, and a right click where the mouse already stands to
 * turn. Key hands walk the key cursor to the chosen spot along the path ArrowWalk finds, then
 * press Space; turning, throwing and calling the cat are single keys. Every event is only
 * appended, in order, to the caller's vector.
 */
#include "game/autoplay_hands.h"

#include <deque>

#include "game/piece_queue.h"
#include "platform/key_codes.h"

namespace gw {

namespace {

// The order in which the search tries arrows from each spot; when two walks are equally short, the
// one reached through an earlier direction here is kept.
constexpr KeyDirection kDirections[] = {KeyDirection::Left, KeyDirection::Right, KeyDirection::Up, KeyDirection::Down};

// The move comes first so the pointer stands at (x, y) before the press and release there; the
// button is set only after the move is pushed, so the move event keeps the default button.
void Click(std::vector<platform::Event>& out, int x, int y, platform::MouseButton button) {
    platform::Event e;
    e.x = x;
    e.y = y;
    e.type = platform::EventType::MouseMove;
    out.push_back(e);
    e.button = button;
    e.type = platform::EventType::MouseDown;
    out.push_back(e);
    e.type = platform::EventType::MouseUp;
    out.push_back(e);
}

// One press and release of a single key, with nothing in between.
void Key(std::vector<platform::Event>& out, int key) {
    platform::Event e;
    e.type = platform::EventType::KeyDown;
    e.key = key;
    out.push_back(e);
    e.type = platform::EventType::KeyUp;
    out.push_back(e);
}

// Any direction other than Left, Right or Up maps to the Down arrow.
int ArrowKey(KeyDirection direction) {
    switch (direction) {
        case KeyDirection::Left:
            return platform::vk::Left;
        case KeyDirection::Right:
            return platform::vk::Right;
        case KeyDirection::Up:
            return platform::vk::Up;
        default:
            return platform::vk::Down;
    }
}

// Spots are matched with SamePlace and the first match wins; -1 means absent, which ArrowWalk
// treats as having no walk.
int IndexOf(const std::vector<KeySpot>& spots, const KeySpot& spot) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (spots[i].SamePlace(spot)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class MouseHands : public AutoplayHands {
public:
    explicit MouseHands(const GameContext& ctx) : ctx_(ctx) {}
    // The key spot is not used; the mouse needs only the screen point.
    void Choose(std::vector<platform::Event>& out, const KeySpot&, ScreenSpot click) override {
        Click(out, click.x, click.y, platform::MouseButton::Left);
    }
    void Turn(std::vector<platform::Event>& out) override {
        // Turning clicks where the mouse already stands, so the pointer does not move away from
        // the spot it is over.
        Click(out, ctx_.session.mouseX, ctx_.session.mouseY, platform::MouseButton::Right);
    }
    void Throw(std::vector<platform::Event>& out) override {
        // Throwing is a left click on a fixed point of the drop section.
        Click(out, kDropSectionX, kDropSectionClickY, platform::MouseButton::Left);
    }
    void CallCat(std::vector<platform::Event>& out) override {
        const ClickRect& cat = ctx_.session.catBodyRect;
        // The centre of the cat's rectangle, rounded down by integer division.
        Click(out, (cat.left + cat.right) / 2, (cat.top + cat.bottom) / 2, platform::MouseButton::Left);
    }

private:
    const GameContext& ctx_;
};

class KeyHands : public AutoplayHands {
public:
    KeyHands(const GameContext& ctx, const KeyPlay& keys) : ctx_(ctx), keys_(keys) {}
    void Choose(std::vector<platform::Event>& out, const KeySpot& spot, ScreenSpot) override {
        // Spots are taken fresh on each choice, so the walk is planned over the board as it stands
        // now.
        const std::vector<KeySpot> spots = KeySpots(ctx_);
        std::optional<KeySpot> from = keys_.Cursor();
        if (!from) {
            // The first arrow shows the cursor on the spot nearest to the mouse.
            Key(out, platform::vk::Left);
            // The walk starts from the spot this first arrow is expected to show, so that Left
            // press is not counted as a step.
            from = NearestSpot(spots, ctx_.session.mouseX, ctx_.session.mouseY);
        }
        const auto walk = from ? ArrowWalk(spots, *from, spot) : std::nullopt;
        // With no starting spot or no walk, neither arrows nor Space are pressed, so no wrong spot
        // is chosen; a Left already pushed to show the cursor stays in `out`.
        if (!walk) {
            return;
        }
        for (const KeyDirection direction : *walk) {
            Key(out, ArrowKey(direction));
        }
        // Space chooses the spot where the walk ends.
        Key(out, platform::vk::Space);
    }
    void Turn(std::vector<platform::Event>& out) override { Key(out, 'E'); }
    void Throw(std::vector<platform::Event>& out) override { Key(out, platform::vk::Back); }
    void CallCat(std::vector<platform::Event>& out) override { Key(out, 'C'); }

private:
    const GameContext& ctx_;
    const KeyPlay& keys_;
};

}  // namespace

std::unique_ptr<AutoplayHands> MakeMouseHands(const GameContext& ctx) { return std::make_unique<MouseHands>(ctx); }

std::unique_ptr<AutoplayHands> MakeKeyHands(const GameContext& ctx, const KeyPlay& keys) {
    return std::make_unique<KeyHands>(ctx, keys);
}

std::optional<std::vector<KeyDirection>> ArrowWalk(const std::vector<KeySpot>& spots, const KeySpot& from,
                                                   const KeySpot& to) {
    // When `from` equals `to`, the goal is already marked below and the result is an empty walk
    // rather than none, so Choose then presses only Space.
    const int start = IndexOf(spots, from);
    const int goal = IndexOf(spots, to);
    if (start < 0 || goal < 0) {
        return std::nullopt;
    }
    // Breadth first over the arrows, remembering the arrow and the spot each spot came from.
    std::vector<int> cameFrom(spots.size(), -1);
    std::vector<KeyDirection> arrow(spots.size(), KeyDirection::Left);
    // The start is its own parent, so it is never entered again and the walk back below stops
    // there.
    cameFrom[static_cast<std::size_t>(start)] = start;
    std::deque<int> open{start};
    // The search stops as soon as the goal is reached; because spots are visited in breadth-first
    // order, that first visit is by a shortest walk.
    while (!open.empty() && cameFrom[static_cast<std::size_t>(goal)] < 0) {
        const int at = open.front();
        open.pop_front();
        for (const KeyDirection direction : kDirections) {
            const auto next = NextSpot(spots, spots[static_cast<std::size_t>(at)], direction);
            // A neighbour that is not among `spots` gets -1 and is skipped.
            const int n = next ? IndexOf(spots, *next) : -1;
            if (n >= 0 && cameFrom[static_cast<std::size_t>(n)] < 0) {
                cameFrom[static_cast<std::size_t>(n)] = at;
                arrow[static_cast<std::size_t>(n)] = direction;
                open.push_back(n);
            }
        }
    }
    if (cameFrom[static_cast<std::size_t>(goal)] < 0) {
        return std::nullopt;
    }
    std::vector<KeyDirection> walk;
    // Follows parents back from the goal, inserting at the front so the arrows come out in order
    // from the start. For example, A to B by Right and B to C by Down gives {Right, Down}.
    for (int at = goal; at != start; at = cameFrom[static_cast<std::size_t>(at)]) {
        walk.insert(walk.begin(), arrow[static_cast<std::size_t>(at)]);
    }
    return walk;
}

}  // namespace gw
