/*
 * Turns a running level into text and back. CaptureLevel copies the session into a LevelSave with
 * every time made relative to the given clock, and WriteLevelSave prints it as one keyed line per
 * entry between a header line and "end". ReadLevelSave parses those lines through Words, which
 * checks each number as it is taken. ApplyLevelSave checks the save against the loaded level, then
 * writes it over the session with times made absolute again. LevelSaveFileName maps a player name
 * to the save's file name.
 */
#include "game/level_save.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "game/bonuses.h"
#include "game/layer_lights.h"

namespace gw {
namespace {

// CheckHeader wants exactly this word and the version number on the first line.
constexpr const char* kMagic = "GullWakeLevel";
// Must equal the number of fields TimerFields returns; the "timers" line is read as exactly this
// many times.
constexpr std::size_t kTimerCount = 7;
// Read variant values must lie in 0..kVariants-1, that is 0..2.
constexpr int kVariants = 3;
// Entries given once each; "piece" and "layer" lines repeat, one per piece and per layer.
constexpr const char* kRequiredKeys[] = {"where", "scores", "counts", "tutorial", "cat",
                                         "drop",  "timers", "view",   "hand",     "queue"};

// The session marks an unset time with -1, the save with kNoTime, so an unset timer stays unset.
// Example: a contact at 5000 captured at clock 8000 saves as -3000; applied at now 20000 it
// becomes 17000.
int64_t Relative(int64_t time, int64_t clock) { return time == -1 ? LevelSave::kNoTime : time - clock; }
int64_t Absolute(int64_t relative, int64_t now) { return relative == LevelSave::kNoTime ? -1 : now + relative; }

// This order is the order of the "timers" line; CaptureLevel and ApplyLevelSave both walk it, so a
// file written with another order would load into the wrong fields.
std::vector<int64_t*> TimerFields(GameTimers& t) {
    return {&t.nextNewPiece, &t.generationBlockedUntil, &t.nextBonusCheck, &t.lastAction,
            &t.nextAlarm,    &t.recolourTime,           &t.levelStart};
}

// Words::Time reads "-" back as kNoTime.
std::string TimeText(int64_t t) { return t == LevelSave::kNoTime ? "-" : std::to_string(t); }

// The count goes before the values, which is what Words::Count reads back.
void WriteList(std::ostream& out, const std::vector<int>& values) {
    out << ' ' << values.size();
    for (int v : values) {
        out << ' ' << v;
    }
}

// Each occupied cell is three words, frag, type and piece, matching ReadLayer's Count(3); the two
// other lists are indexed by the same i, so they must be at least as long as occupied.
void WriteLayer(std::ostream& out, const SavedLayer& layer) {
    out << "layer " << layer.active << ' ' << layer.complete;
    WriteList(out, layer.variant);
    out << ' ' << layer.occupied.size();
    for (std::size_t i = 0; i < layer.occupied.size(); ++i) {
        out << ' ' << layer.occupied[i] << ' ' << layer.occupiedTypes[i] << ' ' << layer.occupiedPieces[i];
    }
    out << '\n';
}

// The words of one line, read from the front; every read checks what it gets.
class Words {
public:
    // Reading starts at word 1, so the key in word 0 is never taken as a value.
    Words(std::vector<std::string> words, int line) : words_(std::move(words)), line_(line) {}

    // Needs at least one word; ReadLevelSave skips blank lines before building a Words.
    const std::string& Key() const { return words_.front(); }
    // "-" is taken as an unset time; any other word must be a number.
    int64_t Time() {
        if (Current() == "-") {
            ++at_;
            return LevelSave::kNoTime;
        }
        return Long();
    }
    // from_chars must use the whole word, so "12x" fails; the literal value of kNoTime is refused
    // so that only "-" can mean an unset time.
    int64_t Long() {
        const std::string& w = Current();
        int64_t value = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc() || end != w.data() + w.size() || value == LevelSave::kNoTime) {
            Fail("\"" + w + "\" is not a number");
        }
        ++at_;
        return value;
    }
    // The range is checked in 64 bits before narrowing, so a value beyond int fails instead of
    // wrapping.
    int Int(int64_t low, int64_t high) {
        const int64_t value = Long();
        if (value < low || value > high) {
            Fail(std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
        }
        return static_cast<int>(value);
    }
    bool Flag() { return Int(0, 1) == 1; }
    // A count of items that each take `wordsEach` words of the rest of the line.
    std::size_t Count(std::size_t wordsEach) {
        // A count larger than the words left fails before anything is allocated. Example: "queue 5
        // 1 2" leaves two words after the 5, and 5 × 1 > 2 fails.
        const auto n = static_cast<std::size_t>(Int(0, INT32_MAX));
        if (n * wordsEach > words_.size() - at_) {
            Fail("the line is cut short");
        }
        return n;
    }
    // Every line must be used up exactly; trailing words are an error.
    void End() const {
        if (at_ != words_.size()) {
            Fail("extra words at the end");
        }
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw LevelSaveError("saved level, line " + std::to_string(line_) + " (" + Key() + "): " + what);
    }

private:
    // Reading past the last word fails instead of indexing out of range.
    const std::string& Current() const {
        if (at_ >= words_.size()) {
            Fail("the line is cut short");
        }
        return words_[at_];
    }

    std::vector<std::string> words_;
    std::size_t at_ = 1;
    int line_;
};

std::vector<int> IntList(Words& w, int64_t low, int64_t high) {
    std::vector<int> out(w.Count(1));
    for (int& v : out) {
        v = w.Int(low, high);
    }
    return out;
}

// Words come in the order WriteLevelSave prints them; the type is only bounded below here, and its
// upper bound against the board is checked in CheckAgainstLevel.
Piece ReadPiece(Words& w) {
    Piece p;
    p.type = w.Int(0, INT32_MAX);
    p.x = w.Int(INT32_MIN, INT32_MAX);
    p.y = w.Int(INT32_MIN, INT32_MAX);
    p.state = w.Int(kStateBoard, kStateHand);
    p.kind = w.Int(kKindOrdinary, kKindStar);
    p.contactTime = w.Time();
    p.colour = w.Int(kColourNormal, kColourGreen);
    return p;
}

// The three cell lists are filled together, so they keep one length when read; CheckLayer still
// compares them because a LevelSave can be built without this parser.
SavedLayer ReadLayer(Words& w) {
    SavedLayer layer;
    layer.active = w.Flag();
    layer.complete = w.Flag();
    layer.variant = IntList(w, 0, kVariants - 1);
    const std::size_t n = w.Count(3);
    for (std::size_t i = 0; i < n; ++i) {
        layer.occupied.push_back(w.Int(0, INT32_MAX));
        layer.occupiedTypes.push_back(w.Int(0, INT32_MAX));
        layer.occupiedPieces.push_back(w.Int(0, INT32_MAX));
    }
    return layer;
}

// Each branch reads its words in the order WriteLevelSave writes them; "piece", "layer" and
// "bonus" append one item per line, the other keys overwrite fields.
void ReadLine(Words& w, LevelSave& save) {
    const std::string& key = w.Key();
    if (key == "where") {
        // Scenes count from 1, levels from 0.
        save.scene = w.Int(1, INT32_MAX);
        save.level = w.Int(0, INT32_MAX);
        save.gameMode = w.Int(kGameModeNoLose, kGameModeNormal);
        save.paused = w.Flag();
    } else if (key == "scores") {
        save.totalScore = w.Int(INT32_MIN, INT32_MAX);
        save.levelScore = w.Int(INT32_MIN, INT32_MAX);
        save.savedTotalScore = w.Int(INT32_MIN, INT32_MAX);
        save.savedLevelScore = w.Int(INT32_MIN, INT32_MAX);
    } else if (key == "counts") {
        save.piecesPlaced = w.Int(0, INT32_MAX);
        save.piecesThrown = w.Int(0, INT32_MAX);
    } else if (key == "tutorial") {
        save.tutorialStep = w.Int(INT32_MIN, INT32_MAX);
        save.queueHold = w.Flag();
        save.helpWanted = w.Flag();
        save.firstFullQueueWarned = w.Flag();
    } else if (key == "cat") {
        // -1 is allowed as the "no mind" value the session starts with.
        save.catMind = w.Int(-1, INT32_MAX);
        save.catMindTime = w.Time();
    } else if (key == "drop") {
        save.dropClosed = w.Flag();
        save.dropReopen = w.Time();
        save.dropAccelerated = w.Time();
    } else if (key == "timers") {
        // Cleared first so the vector ends with exactly kTimerCount entries.
        save.timers.clear();
        for (std::size_t i = 0; i < kTimerCount; ++i) {
            save.timers.push_back(w.Time());
        }
    } else if (key == "view") {
        save.viewOffset = w.Int(INT32_MIN, INT32_MAX);
    } else if (key == "hand") {
        // -1 means an empty hand.
        save.hand = w.Int(-1, INT32_MAX);
    } else if (key == "queue") {
        save.queue = IntList(w, -1, INT32_MAX);
    } else if (key == "piece") {
        save.pieces.push_back(ReadPiece(w));
    } else if (key == "layer") {
        save.layers.push_back(ReadLayer(w));
    } else if (key == "bonus") {
        Bonus bonus;
        bonus.layer = w.Int(0, INT32_MAX);
        bonus.frag = w.Int(0, INT32_MAX);
        bonus.kind = w.Int(kBonusFlake, kBonusBoom);
        bonus.birth = w.Time();
        save.bonuses.push_back(bonus);
    } else {
        w.Fail("unknown entry");
    }
    // Runs after every key, so no entry may carry extra words.
    w.End();
}

// `lowest` is -1 where "no piece" is allowed (the hand, a queue slot), 0 on a layer.
void CheckPieceNumber(int piece, int lowest, std::size_t pieceCount, const std::string& where) {
    // Example: with 3 pieces, 3 fails everywhere, while -1 passes for the hand or queue and fails
    // on a layer.
    if (piece < lowest || piece >= static_cast<int>(pieceCount)) {
        throw LevelSaveError("saved level: " + where + " names piece " + std::to_string(piece) + " of " +
                             std::to_string(pieceCount));
    }
}

// Every piece number must point into the piece list.
void CheckPieceNumbers(const LevelSave& save) {
    const std::size_t n = save.pieces.size();
    CheckPieceNumber(save.hand, -1, n, "the hand");
    for (int piece : save.queue) {
        CheckPieceNumber(piece, -1, n, "the queue");
    }
    for (const SavedLayer& layer : save.layers) {
        for (int piece : layer.occupiedPieces) {
            CheckPieceNumber(piece, 0, n, "a layer");
        }
    }
}

// Splits on any whitespace, so repeated spaces, tabs and a trailing '\r' do not change the words.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

void CheckHeader(const std::vector<std::string>& words) {
    if (words.size() != 2 || words[0] != kMagic) {
        throw LevelSaveError("saved level: not a saved level");
    }
    // The version is compared as text with kVersion's decimal form, so "01" is refused.
    if (words[1] != std::to_string(LevelSave::kVersion)) {
        throw LevelSaveError("saved level: version " + words[1] + " is not known");
    }
}

// Frags must exist in the level's layer and appear once each (the set catches repeats); types only
// need an upper bound, since reading already refused negatives.
void CheckLayer(const SavedLayer& saved, const Layer& layer, const BoardGeometry& geo) {
    if (saved.occupiedTypes.size() != saved.occupied.size() || saved.occupiedPieces.size() != saved.occupied.size()) {
        throw LevelSaveError("saved level: a layer's cell lists differ in length");
    }
    if (saved.variant.size() != layer.frags.size()) {
        throw LevelSaveError("saved level: a layer has " + std::to_string(saved.variant.size()) +
                             " plates where the level has " + std::to_string(layer.frags.size()));
    }
    std::set<int> seen;
    for (std::size_t i = 0; i < saved.occupied.size(); ++i) {
        const int frag = saved.occupied[i];
        if (!layer.HasFrag(frag) || !seen.insert(frag).second) {
            throw LevelSaveError("saved level: frag " + std::to_string(frag) + " is not a free cell of its layer");
        }
        if (saved.occupiedTypes[i] >= static_cast<int>(geo.simpleTypes.size())) {
            throw LevelSaveError("saved level: cell type " + std::to_string(saved.occupiedTypes[i]) +
                                 " is not in the board");
        }
    }
}

// The saved state must fit the level that was loaded for it (and hold together, however it
// was made).
void CheckAgainstLevel(const LevelSave& save, const GameContext& ctx) {
    // Every check here runs before ApplyLevelSave writes anything, which is why a throw leaves the
    // session untouched.
    if (save.scene != ctx.session.sceneNumber || save.level != ctx.session.levelNumber) {
        throw LevelSaveError("saved level: level " + std::to_string(save.level) + " of scene " +
                             std::to_string(save.scene) + " is not the level loaded");
    }
    // ReadLevelSave always yields seven timers, but a LevelSave built otherwise may not, and
    // ApplyLevelSave indexes save.timers by TimerFields.
    if (save.timers.size() != kTimerCount) {
        throw LevelSaveError("saved level: " + std::to_string(save.timers.size()) + " timers where there are " +
                             std::to_string(kTimerCount));
    }
    // Repeated here because a save need not come through ReadLevelSave.
    CheckPieceNumbers(save);
    // Equal layer counts keep ApplyLevelSave's s.layers[i] in range.
    if (save.layers.size() != ctx.session.layers.size()) {
        throw LevelSaveError("saved level: " + std::to_string(save.layers.size()) + " layers where the level has " +
                             std::to_string(ctx.session.layers.size()));
    }
    for (std::size_t i = 0; i < save.layers.size(); ++i) {
        CheckLayer(save.layers[i], ctx.session.layers[i], ctx.geo);
    }
    for (const Piece& p : save.pieces) {
        if (p.type >= ctx.geo.TypeCount()) {
            throw LevelSaveError("saved level: piece type " + std::to_string(p.type) + " is not in the board");
        }
    }
    for (const Bonus& b : save.bonuses) {
        // The bound check comes first, so the layer is only indexed when it exists; reading
        // already made b.layer non-negative.
        if (b.layer >= static_cast<int>(ctx.session.layers.size()) || !ctx.session.layers[static_cast<std::size_t>(b.layer)].HasFrag(b.frag)) {
            throw LevelSaveError("saved level: a bonus lies on cell " + std::to_string(b.frag) + " of layer " +
                                 std::to_string(b.layer) + ", which the level does not have");
        }
    }
}

}  // namespace

// Of the game state only "paused" is kept, as a flag.
LevelSave CaptureLevel(const GameSession& s, int64_t clock) {
    LevelSave save;
    save.scene = s.sceneNumber;
    save.level = s.levelNumber;
    save.gameMode = s.gameMode;
    save.paused = s.gameState == GameState::Paused;
    save.totalScore = s.totalScore;
    save.levelScore = s.levelScore;
    save.savedTotalScore = s.savedTotalScore;
    save.savedLevelScore = s.savedLevelScore;
    save.piecesPlaced = s.piecesPlaced;
    save.piecesThrown = s.piecesThrown;
    save.tutorialStep = s.tutorialStep;
    save.queueHold = s.queueHold;
    save.helpWanted = s.helpWanted;
    save.firstFullQueueWarned = s.firstFullQueueWarned;
    save.catMind = s.catMind;
    save.catMindTime = Relative(s.catMindTime, clock);
    save.dropClosed = s.dropSection.closed;
    save.dropReopen = Relative(s.dropSection.reopenTime, clock);
    save.dropAccelerated = Relative(s.dropSection.acceleratedUntil, clock);
    // A copy, because TimerFields needs non-const pointers and the session is const here.
    GameTimers timers = s.timers;
    for (const int64_t* t : TimerFields(timers)) {
        save.timers.push_back(Relative(*t, clock));
    }
    save.viewOffset = s.viewOffset;
    save.pieces = s.pieces;
    for (Piece& p : save.pieces) {
        p.contactTime = Relative(p.contactTime, clock);
    }
    save.queue = s.queue;
    save.hand = s.hand;
    // Only the per-layer play state is saved; the rest of each Layer comes from the level file.
    for (const Layer& layer : s.layers) {
        save.layers.push_back(
            {layer.active, layer.complete, layer.variant, layer.occupied, layer.occupiedTypes, layer.occupiedPieces});
    }
    save.bonuses = s.bonuses;
    for (Bonus& b : save.bonuses) {
        b.birth = Relative(b.birth, clock);
    }
    return save;
}

// Bools print as 0 or 1, which is what Words::Flag accepts; "end" is always the last line.
std::string WriteLevelSave(const LevelSave& save) {
    std::ostringstream out;
    out << kMagic << ' ' << LevelSave::kVersion << '\n';
    out << "where " << save.scene << ' ' << save.level << ' ' << save.gameMode << ' ' << save.paused << '\n';
    out << "scores " << save.totalScore << ' ' << save.levelScore << ' ' << save.savedTotalScore << ' '
        << save.savedLevelScore << '\n';
    out << "counts " << save.piecesPlaced << ' ' << save.piecesThrown << '\n';
    out << "tutorial " << save.tutorialStep << ' ' << save.queueHold << ' ' << save.helpWanted << ' '
        << save.firstFullQueueWarned << '\n';
    out << "cat " << save.catMind << ' ' << TimeText(save.catMindTime) << '\n';
    out << "drop " << save.dropClosed << ' ' << TimeText(save.dropReopen) << ' ' << TimeText(save.dropAccelerated)
        << '\n';
    out << "timers";
    for (int64_t t : save.timers) {
        out << ' ' << TimeText(t);
    }
    // The leading '\n' closes the "timers" line.
    out << "\nview " << save.viewOffset << "\nhand " << save.hand << "\nqueue";
    WriteList(out, save.queue);
    out << '\n';
    for (const Piece& p : save.pieces) {
        out << "piece " << p.type << ' ' << p.x << ' ' << p.y << ' ' << p.state << ' ' << p.kind << ' '
            << TimeText(p.contactTime) << ' ' << p.colour << '\n';
    }
    for (const SavedLayer& layer : save.layers) {
        WriteLayer(out, layer);
    }
    for (const Bonus& b : save.bonuses) {
        out << "bonus " << b.layer << ' ' << b.frag << ' ' << b.kind << ' ' << TimeText(b.birth) << '\n';
    }
    out << "end\n";
    return out.str();
}

LevelSave ReadLevelSave(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line)) {
        throw LevelSaveError("saved level: the file is empty");
    }
    CheckHeader(SplitWords(line));
    LevelSave save;
    std::set<std::string> seen;
    bool ended = false;
    for (int number = 2; !ended && std::getline(in, line); ++number) {
        std::vector<std::string> split = SplitWords(line);
        if (split.empty()) {
            continue;
        }
        Words words(std::move(split), number);
        ended = words.Key() == "end";
        if (!ended) {
            // Only the once-only keys go into `seen`, so the required-key check below ignores
            // pieces, layers and bonuses, and a save with none of them is valid.
            const bool repeats = words.Key() == "piece" || words.Key() == "layer" || words.Key() == "bonus";
            if (!repeats && !seen.insert(words.Key()).second) {
                words.Fail("given twice");
            }
            ReadLine(words, save);
        }
    }
    // Without "end" the text ran out early.
    if (!ended) {
        throw LevelSaveError("saved level: the file is cut short");
    }
    for (const char* key : kRequiredKeys) {
        if (seen.count(key) == 0) {
            throw LevelSaveError(std::string("saved level: the entry \"") + key + "\" is missing");
        }
    }
    CheckPieceNumbers(save);
    return save;
}

// Times are rebased onto `now` the same way CaptureLevel made them relative; gameState always
// becomes Playing, and save.paused is not applied here.
void ApplyLevelSave(const LevelSave& save, GameContext& ctx, int64_t now) {
    CheckAgainstLevel(save, ctx);
    GameSession& s = ctx.session;
    s.gameMode = save.gameMode;
    s.totalScore = save.totalScore;
    s.levelScore = save.levelScore;
    s.savedTotalScore = save.savedTotalScore;
    s.savedLevelScore = save.savedLevelScore;
    s.piecesPlaced = save.piecesPlaced;
    s.piecesThrown = save.piecesThrown;
    s.tutorialStep = save.tutorialStep;
    s.queueHold = save.queueHold;
    s.helpWanted = save.helpWanted;
    s.firstFullQueueWarned = save.firstFullQueueWarned;
    s.catMind = save.catMind;
    s.catMindTime = Absolute(save.catMindTime, now);
    s.dropSection = {save.dropClosed, Absolute(save.dropReopen, now), Absolute(save.dropAccelerated, now)};
    const std::vector<int64_t*> timers = TimerFields(s.timers);
    for (std::size_t i = 0; i < timers.size(); ++i) {
        *timers[i] = Absolute(save.timers[i], now);
    }
    s.viewOffset = save.viewOffset;
    s.pieces = save.pieces;
    for (Piece& p : s.pieces) {
        p.contactTime = Absolute(p.contactTime, now);
    }
    s.queue = save.queue;
    s.hand = save.hand;
    for (std::size_t i = 0; i < save.layers.size(); ++i) {
        const SavedLayer& saved = save.layers[i];
        Layer& layer = s.layers[i];
        layer.active = saved.active;
        layer.complete = saved.complete;
        layer.variant = saved.variant;
        layer.occupied = saved.occupied;
        layer.occupiedTypes = saved.occupiedTypes;
        layer.occupiedPieces = saved.occupiedPieces;
        // The lights derive from the lists just restored, so they are rebuilt after each layer is
        // filled.
        RecomputeLayerLights(ctx.geo, layer);
    }
    s.bonuses = save.bonuses;
    for (Bonus& b : s.bonuses) {
        b.birth = Absolute(b.birth, now);
    }
    s.gameState = GameState::Playing;
}

// Only ASCII letters and digits are kept; every other byte, '%' included, becomes '%' and two
// uppercase hex digits, so different names give different files. Example: "Ann B" gives
// "Ann%20B.level", and an empty name gives ".level".
std::string LevelSaveFileName(const std::string& player) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (const char ch : player) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
            name += ch;
        } else {
            name += '%';
            // High four bits first, then the low four.
            name += kHex[byte >> 4];
            name += kHex[byte & 0xF];
        }
    }
    return name + ".level";
}

}  // namespace gw
