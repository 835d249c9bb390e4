/*
 * Drives the cat's animation state in session.catAnimation and its reactions to caught bonus
 * signs, and passes bonus spawning on to the bonus functions. Animation changes go through
 * SwitchAnimation, which switches at once or stores a pending target and time. Tick starts pending
 * switches, restarts looping animations and sends finished reactions back to idle. Reaching idle
 * rolls a new thought, catMind, which MakeCatMind spends through powers_. Level and title setup
 * reset the state and load or free the animation pictures.
 */
#include "game/cat.h"

#include <algorithm>
#include <vector>

#include "game/bonuses.h"
#include "game/weighted_random.h"

namespace gw {

namespace {

// How the cat takes a caught bonus: its animation after a delay and the sounds that go with it.
struct Reaction {
    int animation;
    int64_t delay;
    // Each pair is a sound name and its delay in ms after the catch.
    std::vector<std::pair<const char*, int64_t>> sounds;
};

const Reaction* ReactionOf(int kind) {
    // Rows are indexed by kind - kBonusFlake, so their order must follow kinds 2 to 5.
    static const Reaction kReactions[] = {
        {2, 1200, {{"CatJump.ogg", 1200}}},
        {3, 1200, {{"CatPlay.ogg", 1200}, {"CatPlay.ogg", 5440}}},
        {4, 1800, {{"DropBlast.ogg", 1000}, {"CatShake.ogg", 1800}}},
        {5, 1000, {{"CatScared.ogg", 1000}}},
    };
    return kind >= kBonusFlake && kind <= kBonusBoom ? &kReactions[kind - kBonusFlake] : nullptr;
}

bool TutorialHoldsCat(const GameSession& s) {
    return s.sceneNumber == 1 && s.levelNumber == 0 && (s.tutorialStep == 1 || s.tutorialStep == 2);
}

}  // namespace

Cat::Cat(GameContext& ctx, SurfaceEngine& surfaces, RedrawList& redraw, ScreenEffects* effects)
    : ctx_(ctx), surfaces_(surfaces), redraw_(redraw), effects_(effects), powers_(ctx) {}

bool Cat::IsCatIdle() {
    const CatAnimationState& a = ctx_.session.catAnimation;
    // Idle means the idle animation is playing with no switch pending.
    return a.current == kCatIdle && a.pendingTime == -1;
}

void Cat::MakeCatMind(int64_t now) {
    GameSession& s = ctx_.session;
    if (TutorialHoldsCat(s)) {
        return;
    }
    // With no thought to spend, a click only plays a sound.
    if (s.catMind < 0) {
        ctx_.host.PlaySound("ClickTitleCat.ogg");
        return;
    }
    // The thought is spent, then cleared with its time and hover flag.
    powers_.Use(s.catMind, now);
    s.catMind = -1;
    s.catMindTime = -1;
    s.catHover = false;
    ctx_.hooks.Board().MarkScreenDirty();
}

void Cat::CheckBonusPresent(int layer, int frag, int64_t now) {
    GameSession& s = ctx_.session;
    const int i = FindBonus(s, layer, frag);
    if (i < 0) {
        return;
    }
    const int kind = s.bonuses[static_cast<std::size_t>(i)].kind;
    // An unknown sign size counts as zero, so the effect starts at the frag's point instead of the
    // sign's centre.
    const PicSize sign = ctx_.host.PictureSizeOf(BonusSignPicture(kind)).value_or(PicSize{});
    const int x = ctx_.geo.RefX(frag);
    // One extra altitude step, matching where the sign sits above its layer.
    const int y = ctx_.geo.RefY(frag) - kAltitudeStep * ctx_.LayerAt(layer).altitude - kAltitudeStep;
    CreateMoveBonusEffect(x + sign.w / 2, y + sign.h / 2, kind);
    React(kind, now);
    ShowBonusScore();
    // Catching one sign clears every sign on the board.
    s.bonuses.clear();
    ++s.bonusesCaught;
    ctx_.hooks.Board().MarkScreenDirty();
}

void Cat::CreateMoveBonusEffect(int x, int y, int kind) {
    const GameSession& s = ctx_.session;
    EffectRequest e;
    e.name = "MoveBonus";
    e.file = "efMove.xml";
    e.picture = BonusSignPicture(kind);
    e.x = x;
    e.y = y;
    // The path ends at the cat relative to the start point. With the cat at x 600, view offset 100
    // and the sign at 300, the path runs 200 pixels right.
    e.pathScript = "Set Bezier; Set Timing 0.5; Path (0,0) (" + std::to_string(s.catX - s.viewOffset - x) + "," +
                   std::to_string(s.catY - y) + "); Ending Stop;";
    ctx_.host.StartEffect(e);
}

void Cat::React(int kind, int64_t now) {
    const Reaction* reaction = ReactionOf(kind);
    if (reaction == nullptr) {
        return;
    }
    // The animation change waits for the reaction's delay, and the sounds are scheduled relative
    // to `now`.
    SwitchAnimation(reaction->animation, reaction->delay, now);
    for (const auto& [sample, after] : reaction->sounds) {
        ctx_.host.ScheduleSound(sample, now + after);
    }
    if (kind == kBonusWater) {
        EffectRequest e;
        e.name = "CatWater";
        e.file = "efMachiKota.xml";
        e.x = ctx_.session.catX - ctx_.session.viewOffset;
        e.y = ctx_.session.catY;
        // The water effect starts 1000 ms after the catch.
        e.startTime = now + 1000;
        ctx_.host.StartEffect(e);
    }
}

void Cat::ShowBonusScore() {
    GameSession& s = ctx_.session;
    EffectRequest e;
    e.name = "ScoreUp";
    e.file = "efScoreUp.xml";
    e.text = "+100";
    e.font = "ArtistikDigits";
    e.x = s.mouseX;
    e.y = s.mouseY;
    ctx_.host.StartEffect(e);
    s.totalScore += 100;
    ctx_.ShowScore();
    ctx_.host.PlaySound("CatBonus.ogg");
}

// A demo brings the signs it recorded instead.
void Cat::BornBonus(int64_t now) {
    if (!ctx_.hooks.Demo().IsDemoPlaying()) {
        gw::BornBonus(ctx_, now);
    }
}

void Cat::PlaceBonus(int layer, int frag, int64_t now) { gw::PlaceBonus(ctx_, layer, frag, now); }

void Cat::ExpireBonuses(int64_t now) { gw::ExpireBonuses(ctx_, now); }

void Cat::ClearBonuses() {
    if (!ctx_.session.bonuses.empty()) {
        ctx_.session.bonuses.clear();
        ctx_.hooks.Board().MarkScreenDirty();
    }
}

void Cat::SwitchAnimation(int animation, int64_t delay, int64_t now) {
    // A zero or negative delay switches at once instead of waiting for Tick.
    if (delay <= 0) {
        SwitchNow(animation, now);
        return;
    }
    ctx_.session.catAnimation.pendingTarget = animation;
    ctx_.session.catAnimation.pendingTime = now + delay;
}

void Cat::SwitchNow(int animation, int64_t now) {
    CatAnimationState& a = ctx_.session.catAnimation;
    a.previous = a.current;
    a.current = animation;
    a.started = now;
    a.pendingTime = -1;
    // Start returns the animation's length, which times the return to idle.
    const int64_t length = effects_.Start(animation, static_cast<uint32_t>(now));
    // Reactions go back to idle kCatCrossFade before they end, with at least 1 ms. A length of at
    // most kCatCrossFade gives 1, so the call always stores a pending switch and never recurses.
    if (animation >= 2 && animation != kCatWalk) {
        SwitchAnimation(kCatIdle, std::max<int64_t>(length - kCatCrossFade, 1), now);
    } else if (animation == kCatIdle) {
        // Every switch to idle rolls a new thought.
        ChangeCatMind(now);
    }
}

void Cat::ChangeCatMind(int64_t now) {
    GameSession& s = ctx_.session;
    if (s.catMind >= 0 && s.catMind < kMindCount) {
        std::vector<int> weights(kMindCount, 1);
        // The current thought gets weight 0, so the new one always differs from it. Without a
        // valid thought, any of the kMindCount is picked.
        weights[static_cast<std::size_t>(s.catMind)] = 0;
        s.catMind = WeightedRandom(ctx_.random, weights);
    } else {
        s.catMind = ctx_.random.Next(kMindCount);
    }
    s.catMindTime = now;
    ctx_.hooks.Board().MarkScreenDirty();
}

void Cat::ShowThought(int mind, int64_t ms, int64_t now) {
    ctx_.session.catMind = mind;
    // The thought is dated back so that exactly `ms` of kMindLife remains: ms equal to kMindLife
    // dates it at `now`.
    ctx_.session.catMindTime = now - (kMindLife - ms);
    ctx_.hooks.Board().MarkScreenDirty();
}

void Cat::Tick(uint32_t now) {
    CatAnimationState& a = ctx_.session.catAnimation;
    effects_.Update(now);
    // A pending switch takes priority over restarting or ending the current animation.
    if (a.pendingTime != -1 && now >= a.pendingTime) {
        SwitchNow(a.pendingTarget, now);
    } else if (!effects_.HasCurrent() && a.started == -1) {
        // A new level or the title: the resting animation starts without a new mind.
        a.started = now;
        effects_.Start(a.current, now);
    } else if (effects_.CurrentFinished()) {
        // A resting animation loops; a reaction that ran out goes back to rest.
        if (a.current == kCatIdle || a.current == kCatWalk) {
            effects_.Start(a.current, now);
        } else {
            SwitchNow(kCatIdle, now);
        }
    }
    // Runs on every tick, whichever branch ran above.
    powers_.LandRain(now);
}

void Cat::LoadCatSurfaces() {
    GameSession& s = ctx_.session;
    // Reset comes first, so no effect from the old level survives the picture loading.
    Reset(kCatIdle);
    LoadLevelPictures();
    s.catX = s.settings.catX;
    s.catY = s.settings.catY;
}

void Cat::EnterTitle() {
    Reset(kCatWalk);
    // Frees every animation from idle up to, but not including, walk, leaving walk as the only one
    // loaded.
    for (int animation = kCatIdle; animation < kCatWalk; ++animation) {
        ctx_.host.FreePicture(CatPicture(animation));
    }
    ctx_.host.LoadPicture(CatPicture(kCatWalk), true);
    ctx_.session.catX = 500;
    ctx_.session.catY = 450;
}

// The cat starts the animation afresh on its next tick, without a new mind.
void Cat::Reset(int animation) {
    effects_.Clear();
    powers_.Clear();
    ctx_.session.catAnimation = CatAnimationState{};
    ctx_.session.catAnimation.current = animation;
}

// The reactions of the bonus kinds the level never gives stay unloaded.
void Cat::LoadLevelPictures() {
    ctx_.host.FreePicture(CatPicture(kCatWalk));
    for (int kind = kBonusFlake; kind <= kBonusBoom; ++kind) {
        // ReactionOf is never null for kinds 2 to 5, so the dereference holds across this loop.
        const std::string picture = CatPicture(ReactionOf(kind)->animation);
        if (BonusKindInLevel(ctx_.session, kind)) {
            ctx_.host.LoadPicture(picture, true);
        } else {
            ctx_.host.FreePicture(picture);
        }
    }
    // The idle picture is always loaded, whatever bonuses the level gives.
    ctx_.host.LoadPicture(CatPicture(kCatIdle), true);
}

}  // namespace gw
