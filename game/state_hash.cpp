/*
 * Folds the session's gameplay state into one 64-bit FNV-1a value, feeding the fields in a fixed
 * order so one state always gives one number. Each value, booleans and ints included, is widened
 * to 64 bits and hashed as eight bytes; each list is preceded by its length, so queue {1} with
 * hand {} differs from queue {} with hand {1}. Times pass through SinceStart so they are relative
 * to the level's start. Adding, removing or reordering a field changes the hash of every state.
 */
#include "game/state_hash.h"

#include <vector>

namespace gw {
namespace {

// FNV-1a over 64-bit words: simple, stable across platforms and runs.
class Hasher {
public:
    // Bytes go in lowest first whatever the machine's byte order; a negative value hashes its
    // two's-complement bits, so -1 feeds eight 0xff bytes.
    void Add(int64_t value) {
        auto bits = static_cast<uint64_t>(value);
        for (int i = 0; i < 8; ++i) {
            hash_ ^= bits & 0xffu;
            hash_ *= 0x100000001b3ull;
            bits >>= 8;
        }
    }
    // An empty vector still adds its zero length.
    void Add(const std::vector<int>& values) {
        Add(static_cast<int64_t>(values.size()));
        for (int v : values) {
            Add(v);
        }
    }
    uint64_t Value() const { return hash_; }

private:
    // The standard 64-bit FNV offset basis; the multiplier in Add is the 64-bit FNV prime.
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Times count from the level's start (-1, "not set", stays as it is), so a level saved and
// continued later on another clock hashes as it did when it was saved.
int64_t SinceStart(int64_t time, const GameTimers& t) { return time == -1 ? -1 : time - t.levelStart; }

// Seven values per piece in a fixed order; only the contact time is made relative.
void AddPieces(Hasher& h, const std::vector<Piece>& pieces, const GameTimers& t) {
    h.Add(static_cast<int64_t>(pieces.size()));
    for (const Piece& p : pieces) {
        for (int64_t v : {int64_t{p.type}, int64_t{p.x}, int64_t{p.y}, int64_t{p.state}, int64_t{p.kind},
                          SinceStart(p.contactTime, t), int64_t{p.colour}}) {
            h.Add(v);
        }
    }
}

void AddLayers(Hasher& h, const std::vector<Layer>& layers) {
    h.Add(static_cast<int64_t>(layers.size()));
    for (const Layer& layer : layers) {
        h.Add(layer.active);
        h.Add(layer.complete);
        h.Add(layer.occupied);
        h.Add(layer.occupiedTypes);
        h.Add(layer.occupiedPieces);
        h.Add(layer.variant);
    }
}

void AddClock(Hasher& h, const GameTimers& t) {
    for (int64_t v : {t.nextNewPiece, t.generationBlockedUntil, t.nextBonusCheck, t.lastAction, t.nextAlarm,
                      t.recolourTime}) {
        h.Add(SinceStart(v, t));
    }
}

}  // namespace

uint64_t StateHash(const GameSession& s) {
    Hasher h;
    h.Add(static_cast<int64_t>(s.gameState));
    h.Add(s.sceneNumber);
    h.Add(s.levelNumber);
    h.Add(s.gameMode);
    AddPieces(h, s.pieces, s.timers);
    AddLayers(h, s.layers);
    h.Add(s.queue);
    h.Add(s.hand);
    h.Add(s.dropSection.closed);
    h.Add(SinceStart(s.dropSection.reopenTime, s.timers));
    h.Add(SinceStart(s.dropSection.acceleratedUntil, s.timers));
    h.Add(s.totalScore);
    h.Add(s.levelScore);
    AddClock(h, s.timers);
    h.Add(s.tutorialStep);
    h.Add(s.queueHold);
    h.Add(s.catMind);
    h.Add(SinceStart(s.catMindTime, s.timers));
    // The count goes in before the entries, so a missing bonus cannot be mistaken for a shifted
    // one.
    h.Add(static_cast<int64_t>(s.bonuses.size()));
    for (const Bonus& b : s.bonuses) {
        h.Add(b.layer);
        h.Add(b.frag);
        h.Add(b.kind);
        h.Add(SinceStart(b.birth, s.timers));
    }
    return h.Value();
}

}  // namespace gw
