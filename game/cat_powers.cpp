/*
 * Carries out the cat's six powers through the game context. Use sends a mind index to one
 * routine, and each routine starts host effects and sounds and changes session state: the queue,
 * timers, score, piece kinds or colours. Rain works in two stages: StartRain records RainDrops
 * with a landing time, and LandRain, called with the current time, applies the due drops and
 * removes them. Clear discards drops still pending.
 */
#include "game/cat_powers.h"

#include <algorithm>
#include <string>

#include "game/piece_queue.h"
#include "game/placement.h"

namespace gw {

namespace {

// How long a paint drop falls and splashes before the piece takes its colour.
constexpr int64_t kDropLength = 950;
// Delay between one queue piece's blast and the next's, in the same units as `now`.
constexpr int kBombStep = 70;
// Where the queue's pieces gather, for the paint splash over them.
constexpr int kQueueCentreX = 629;
constexpr int kQueueCentreY = 399;

}  // namespace

const char* CatMindPicture(int mind) {
    static const char* const kIcons[kMindCount] = {"CatMindBomb.png",  "CatMindColors.png", "CatMindDropSection.png",
                                                   "CatMindScore.png", "CatMindStar.png",   "CatMindRain.png"};
    // Any index outside 0 .. kMindCount-1 gets "".
    return mind >= 0 && mind < kMindCount ? kIcons[mind] : "";
}

void CatPowers::Use(int mind, int64_t now) {
    switch (mind) {
        case kMindBomb:
            Bomb(now);
            break;
        case kMindColors:
            Colors(now);
            break;
        case kMindDropSection:
            DropSection(now);
            break;
        case kMindScore:
            Score();
            break;
        case kMindStar:
            Star();
            break;
        case kMindRain:
            StartRain(now);
            break;
        // An unknown mind does nothing.
        default:
            break;
    }
}

void CatPowers::DissolveQueuePiece(int piece, int64_t at) {
    const Piece& p = ctx_.PieceAt(piece);
    EffectRequest fade;
    fade.name = "Fishka";
    fade.file = "efAlphaNul.xml";
    fade.picture = PiecePicture(ctx_, piece);
    // value_or falls back to a default-constructed size when the host has no size for the picture.
    const PicSize size = ctx_.host.PictureSizeOf(fade.picture).value_or(PicSize{});
    fade.x = p.x + size.w / 2;
    fade.y = p.y + size.h / 2;
    ctx_.host.StartEffect(fade);
    EffectRequest blast;
    blast.name = "BombFishka";
    blast.file = "efBreakFishka.xml";
    blast.x = fade.x;
    blast.y = fade.y;
    // The fade starts at once, while the blast waits for its slot in the sequence `at`.
    blast.startTime = at;
    ctx_.host.StartEffect(blast);
}

// Walks the queue from its last slot; a multi-cell piece is met once, at its last slot.
void CatPowers::Bomb(int64_t now) {
    GameSession& s = ctx_.session;
    int k = 0;
    // `i` drops by the piece's cell count, so the slots a multi-cell piece fills are passed over.
    // Example: a 4-cell piece met at slot 7 moves the walk to slot 3.
    for (int i = static_cast<int>(s.queue.size()) - 1; i >= 0;) {
        const int piece = s.queue[static_cast<std::size_t>(i)];
        if (piece < 0 || piece >= static_cast<int>(s.pieces.size())) {
            --i;
            continue;
        }
        const int64_t at = now + static_cast<int64_t>(k) * kBombStep;
        i -= ctx_.TypeOf(ctx_.PieceAt(piece)).CellCount();
        DissolveQueuePiece(piece, at);
        // Every slot of the piece becomes -1, so a later visit fails the range check and steps on
        // by one.
        std::replace(s.queue.begin(), s.queue.end(), piece, -1);
        DeletePiece(s, piece);
        // The check uses `i` after the step, so not every blast plays the sound. Example:
        // single-cell pieces in slots 7 .. 0 give a sound for the pieces in slots 5 and 1.
        if (i % 4 == 0) {
            ctx_.host.ScheduleSound("CatMagicBomb.ogg", at);
        }
        ++k;
    }
    // The emptied slots are cleared, and generating new pieces stays blocked for 1000 after now.
    s.queue.clear();
    s.timers.generationBlockedUntil = now + 1000;
    ctx_.hooks.Board().MarkScreenDirty();
}

void CatPowers::Colors(int64_t now) {
    EffectRequest e;
    e.name = "FishkaColors";
    e.file = "efKraska.xml";
    e.x = kQueueCentreX;
    e.y = kQueueCentreY;
    ctx_.host.StartEffect(e);
    // No colour changes here; only the recolour time is set, 1200 after now.
    ctx_.session.timers.recolourTime = now + 1200;
    ctx_.host.PlaySound("CatMagicColor.ogg");
}

void CatPowers::DropSection(int64_t now) {
    // A running acceleration effect is removed first, so a repeat use shows one effect and
    // restarts the 20000 window.
    ctx_.host.RemoveEffects("AccelerateDP");
    EffectRequest e;
    e.name = "AccelerateDP";
    e.file = "efAccelerationDP.xml";
    e.x = kDropSectionX;
    e.y = kDropSectionEffectY;
    ctx_.host.StartEffect(e);
    ctx_.session.dropSection.acceleratedUntil = now + 20000;
    ctx_.host.PlaySound("CatMagicPortal.ogg");
}

void CatPowers::Score() {
    GameSession& s = ctx_.session;
    const int amount = (ctx_.random.Next(3) + 1) * 100;
    EffectRequest e;
    e.name = "ScoreUp";
    e.file = "efScoreUp.xml";
    // The effect shows the amount at the mouse position, and the same amount goes into the total
    // score.
    e.text = "+" + std::to_string(amount);
    e.font = "ArtistikDigits";
    e.x = s.mouseX;
    e.y = s.mouseY;
    ctx_.host.StartEffect(e);
    s.totalScore += amount;
    ctx_.ShowScore();
    ctx_.host.PlaySound("CatMagicMoney.ogg");
}

// From the first slot: a piece in an even (lower) slot is followed in the queue by its upper
// neighbour and the next lower one, which the walk passes over.
void CatPowers::Star() {
    GameSession& s = ctx_.session;
    for (int i = 0; i < static_cast<int>(s.queue.size());) {
        const int piece = s.queue[static_cast<std::size_t>(i)];
        if (piece < 0 || piece >= static_cast<int>(s.pieces.size())) {
            ++i;
            continue;
        }
        Piece& p = ctx_.PieceAt(piece);
        if (ctx_.TypeOf(p).CellCount() != 1) {
            // A multi-cell piece keeps its kind, and the walk skips four slots.
            i += 4;
            continue;
        }
        p.kind = kKindStar;
        EffectRequest e;
        e.name = "Star";
        e.file = "efStarFishka.xml";
        e.x = p.x + 27;
        e.y = p.y + 25;
        ctx_.host.StartEffect(e);
        // Example: stars at slots 0, 3, 4 and 7 step 0→3→4→7→8.
        i += i % 2 == 0 ? 3 : 1;
    }
    ctx_.host.PlaySound("CatMagicStar.ogg");
    ctx_.hooks.Board().MarkScreenDirty();
}

void CatPowers::DropPaint(int layer, int frag, int piece, int colour, int64_t at) {
    const Piece& p = ctx_.PieceAt(piece);
    // The drop is centred on the piece's type image and raised by its layer's altitude, as the
    // board draws it.
    const PicSize size = ctx_.host.PictureSizeOf(ctx_.TypeOf(p).image + ".png").value_or(PicSize{});
    EffectRequest e;
    e.name = "Star";
    e.file = colour == kColourYellow ? "efYellowDrop.xml" : "efGreenDrop.xml";
    e.x = p.x + size.w / 2;
    e.y = p.y + size.h / 2 - kAltitudeStep * ctx_.LayerAt(layer).altitude;
    e.startTime = at;
    ctx_.host.StartEffect(e);
    // The paint applies only when the drop finishes falling, kDropLength after its own start.
    rain_.push_back(RainDrop{layer, frag, colour, at + kDropLength});
}

// Every piece on the active layers, each once (a multi-cell piece lies on several frags).
void CatPowers::StartRain(int64_t now) {
    struct Target {
        int layer;
        int frag;
        int piece;
    };
    std::vector<Target> targets;
    for (int li = 0; li < static_cast<int>(ctx_.session.layers.size()); ++li) {
        const Layer& layer = ctx_.LayerAt(li);
        // Inactive layers contribute nothing; `occupied` and `occupiedPieces` are parallel, with
        // index k giving a frag and its piece.
        for (std::size_t k = 0; layer.active && k < layer.occupiedPieces.size(); ++k) {
            const int piece = layer.occupiedPieces[k];
            // The first frag found for a piece is kept, so each piece gets at most one drop.
            if (std::none_of(targets.begin(), targets.end(), [piece](const Target& t) { return t.piece == piece; })) {
                targets.push_back(Target{li, layer.occupied[k], piece});
            }
        }
    }
    const bool many = targets.size() >= 8;
    for (const Target& t : targets) {
        // With 8 or more targets, each one is skipped when the draw exceeds 0.66; fewer targets
        // all get paint.
        if (many && ctx_.random.NextDouble() > 0.66) {
            continue;
        }
        const int colour = ctx_.random.Next(2) + 1;
        // Start delays are whole multiples of 100, which spreads the drops out.
        const int64_t delay = static_cast<int64_t>(ctx_.random.Next(10)) * 100;
        DropPaint(t.layer, t.frag, t.piece, colour, now + delay);
    }
    ctx_.host.PlaySound("CatMagicRain.ogg");
}

void CatPowers::LandRain(int64_t now) {
    bool landed = false;
    for (auto it = rain_.begin(); it != rain_.end();) {
        // Drops not yet landed stay for a later call.
        if (it->lands > now) {
            ++it;
            continue;
        }
        // The board may have changed meanwhile: only a piece still lying there takes the paint.
        if (it->layer < static_cast<int>(ctx_.session.layers.size())) {
            const Layer& layer = ctx_.LayerAt(it->layer);
            const int k = layer.OccupiedIndex(it->frag);
            if (k >= 0) {
                ctx_.PieceAt(layer.occupiedPieces[static_cast<std::size_t>(k)]).colour = it->colour;
                landed = true;
            }
        }
        // erase returns the next drop, so no element is skipped.
        it = rain_.erase(it);
    }
    // The board is redrawn only when at least one piece changed colour.
    if (landed) {
        ctx_.hooks.Board().RedrawBoardBackground();
        ctx_.hooks.Board().MarkScreenDirty();
    }
}

}  // namespace gw
