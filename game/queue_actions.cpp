/*
 * Moves pieces between the queue, the hand, the drop section and the board. The queue holds one
 * piece number per slot, with -1 for an empty slot, and one piece may fill several slots. s.hand
 * holds the held piece's number or -1. DeletePiece renumbers stored pieces, so slots are cleared
 * before a piece is deleted, and ResortQueue runs after the queue changes.
 */
#include <algorithm>

#include "game/layer_progress.h"
#include "game/piece_queue.h"
#include "game/placement.h"

namespace gw {

namespace {

// Empties every slot of the piece (all four of a multi-cell piece) and removes it from the list.
void RemoveFromQueue(GameContext& ctx, int piece) {
    // Slots are cleared while the number still names this piece; DeletePiece then renumbers the
    // pieces above it.
    std::replace(ctx.session.queue.begin(), ctx.session.queue.end(), piece, -1);
    DeletePiece(ctx.session, piece);
}

void Explode(GameContext& ctx, int piece) {
    const Piece& p = ctx.PieceAt(piece);
    // The effect is centred on the piece's "_1.png" picture; an unknown size gives zero and puts
    // the effect at the piece's corner.
    const PicSize size = ctx.host.PictureSizeOf(ctx.TypeOf(p).image + "_1.png").value_or(PicSize{});
    EffectRequest e;
    e.name = "BombFishka";
    e.file = "efBreakFishka.xml";
    e.x = p.x + size.w / 2;
    e.y = p.y + size.h / 2;
    ctx.host.StartEffect(e);
}

int PieceAt(const GameSession& s, int slot) {
    return slot >= 0 && slot < static_cast<int>(s.queue.size()) ? s.queue[static_cast<std::size_t>(slot)] : -1;
}

void CentreOnMouse(GameContext& ctx, int piece) {
    Piece& p = ctx.PieceAt(piece);
    const PicSize size = ctx.host.PictureSizeOf(ctx.TypeOf(p).image + ".png").value_or(PicSize{});
    p.state = kStateHand;
    p.x = ctx.session.mouseX - size.w / 2;
    p.y = ctx.session.mouseY - size.h / 2;
}

}  // namespace

int PickFromQueue(GameContext& ctx, int x, int y) {
    for (int i = 0; i < static_cast<int>(ctx.session.queue.size()); ++i) {
        const SlotPosition pos = QueueSlotPosition(i);
        const int dx = x - pos.x;
        const int dy = y - pos.y;
        // A slot is hit inside its 46 by 50 box only where "3.png" is not fully transparent. The
        // first matching slot in order wins.
        if (dx >= 0 && dx < 46 && dy >= 0 && dy < 50 && ctx.host.PictureAlphaAt("3.png", dx, dy) != 0) {
            return ctx.session.queue[static_cast<std::size_t>(i)];
        }
    }
    return -1;
}

void TakeFromQueue(GameContext& ctx, int x, int y, int64_t now) {
    GameSession& s = ctx.session;
    // Nothing is picked while the hand is full, and the tutorial may refuse the piece.
    const int piece = s.hand < 0 ? PickFromQueue(ctx, x, y) : -1;
    if (piece < 0 || !ctx.hooks.Tutorial().AllowTakeFromQueue(piece)) {
        return;
    }
    const auto slot = std::find(s.queue.begin(), s.queue.end(), piece) - s.queue.begin();
    const int cells = ctx.TypeOf(ctx.PieceAt(piece)).CellCount();
    // A bomb is never taken into the hand; clicking it explodes it in place.
    if (ctx.PieceAt(piece).kind == kKindBomb) {
        BombPieceInQueue(ctx, static_cast<int>(slot), now);
        ctx.host.PlaySound("Bomb.ogg");
        return;
    }
    if (cells != 1) {
        // A multi-cell piece's slots are erased from its first slot onward, clamped at the queue's
        // end. A one-cell piece only empties its slot.
        const auto end = std::min<std::ptrdiff_t>(slot + cells, static_cast<std::ptrdiff_t>(s.queue.size()));
        s.queue.erase(s.queue.begin() + slot, s.queue.begin() + end);
        // A piece with fewer cells than the four slots it was given leaves no stale slot behind.
        std::replace(s.queue.begin(), s.queue.end(), piece, -1);
    } else {
        s.queue[static_cast<std::size_t>(slot)] = -1;
    }
    ResortQueue(ctx, true, now);
    CentreOnMouse(ctx, piece);
    s.hand = piece;
    ctx.host.PlaySound("GetFishka.ogg");
    ctx.hooks.Board().MarkScreenDirty();
}

bool ReturnToQueue(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    if (s.hand < 0 || s.queueHold) {
        return false;
    }
    const Piece held = ctx.PieceAt(s.hand);
    const std::size_t size = s.queue.size();
    const bool oneCell = ctx.TypeOf(held).CellCount() == 1;
    // A piece goes back only when there are fewer than 15 slots, or exactly 16 with slot 14 empty
    // and a one-cell piece.
    if (!(size < 15 || (size == 16 && s.queue[14] == -1 && oneCell))) {
        return false;
    }
    // The held piece re-enters as a new queue piece with the same type, colour and kind; the old
    // number is then deleted.
    NewPieceInQueue(ctx, held.type, held.colour, held.kind, now);
    DeletePiece(s, s.hand);
    s.hand = -1;
    ++s.piecesThrown;
    ctx.host.PlaySound("ThrowFishka.ogg");
    return true;
}

void ThrowPieceToDropSection(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    if (s.hand < 0 || s.queueHold) {
        return;
    }
    if (s.dropSection.closed) {
        // A closed drop section refuses the piece, and only scene 1 shows a warning.
        if (s.sceneNumber == 1) {
            ctx.host.ShowWarning("WGame_HWarning3", s.mouseX, s.mouseY - 23);
        }
        return;
    }
    // The picture is read before DeletePiece, since the number no longer names this piece
    // afterwards.
    const std::string picture = PiecePicture(ctx, s.hand);
    DeletePiece(s, s.hand);
    s.hand = -1;
    ctx.host.PlaySound("ThrowFishka.ogg");
    ctx.hooks.Board().MarkScreenDirty();
    // While acceleration lasts, the section stays open. Otherwise it closes for
    // dropSectionRegeneration, and its effect lives for that time.
    if (!(s.dropSection.acceleratedUntil > now)) {
        s.dropSection.closed = true;
        s.dropSection.reopenTime = now + s.settings.dropSectionRegeneration;
        ctx.host.SetEffectMaxLifetime("efDropSection.xml", s.settings.dropSectionRegeneration);
    }
    EffectRequest e;
    e.name = "DropFishka";
    e.file = "efDropFishka.xml";
    e.picture = picture;
    e.x = 725;
    e.y = 530;
    ctx.host.StartEffect(e);
}

void BombPieceInQueue(GameContext& ctx, int slot, int64_t now) {
    GameSession& s = ctx.session;
    if (slot < 0 || slot >= static_cast<int>(s.queue.size())) {
        return;
    }
    if (const int piece = PieceAt(s, slot); piece >= 0) {
        Explode(ctx, piece);
        RemoveFromQueue(ctx, piece);
    }
    // Slots pair as 2k and 2k+1. Example: slot 5 explodes pieces at 5, 7, 3, 2 and 6, then removes
    // its partner at 4 without an effect.
    const bool upper = slot % 2 == 1;
    const int neighbours[] = {slot + 2, slot - 2, upper ? slot - 3 : slot + 3, upper ? slot + 1 : slot - 1};
    for (const int n : neighbours) {
        if (const int piece = PieceAt(s, n); piece >= 0) {
            Explode(ctx, piece);
            RemoveFromQueue(ctx, piece);
        }
    }
    if (const int partner = PieceAt(s, upper ? slot - 1 : slot + 1); partner >= 0) {
        RemoveFromQueue(ctx, partner);
    }
    ResortQueue(ctx, true, now);
    ctx.hooks.Board().MarkScreenDirty();
}

void PutStarPiece(GameContext& ctx, int64_t now) {
    GameSession& s = ctx.session;
    if (s.hand < 0 || ctx.PieceAt(s.hand).kind != kKindStar) {
        return;
    }
    if (ctx.hooks.Cat().IsCatIdle() && s.InCatRect(s.mouseX, s.mouseY)) {
        ctx.hooks.Cat().MakeCatMind(now);
    }
    for (int li = 0; li < static_cast<int>(s.layers.size()); ++li) {
        Layer& layer = ctx.LayerAt(li);
        // Each active layer is probed with the point moved down by kAltitudeStep per altitude. The
        // first layer with a frag under it decides the outcome.
        const int f = layer.active ? FindFragAt(ctx.geo, layer, s.mouseX, s.mouseY + kAltitudeStep * layer.altitude) : -1;
        if (f < 0) {
            continue;
        }
        if (layer.IsOccupied(f)) {
            // An occupied frag ends the search, and the star stays in the hand.
            return;
        }
        const int type = ctx.geo.SimpleTypeByName(NeededSignature(ctx.geo, layer, f));
        if (type < 0) {
            // No catalogue type opens exactly where this frag needs it: the star stays in the hand.
            ctx.host.PlaySound("Error.ogg");
            return;
        }
        const int piece = s.hand;
        Piece& p = ctx.PieceAt(piece);
        // The star becomes an ordinary piece of the found type, placed at the frag's reference
        // point.
        p.type = type;
        p.kind = kKindOrdinary;
        p.x = ctx.geo.RefX(f);
        p.y = ctx.geo.RefY(f);
        p.state = kStateBoard;
        // The frag records the first cell's simple type and the piece number.
        layer.AppendOccupied(f, ctx.geo.pieceTypes[static_cast<std::size_t>(type)].cells[0].simpleType, piece);
        ctx.hooks.Cat().CheckBonusPresent(li, f, now);
        CheckColorPiece(ctx, li, f);
        ctx.host.PlaySound("PutStar.ogg");
        s.hand = -1;
        // Bonus and colour checks run before the level-complete check; lights and background are
        // redrawn last.
        CheckLevelComplete(ctx);
        ctx.hooks.Board().RecomputeLights(li);
        ctx.hooks.Board().RedrawBoardBackground();
        ctx.hooks.Board().MarkScreenDirty();
        s.timers.lastAction = now;
        return;
    }
}

}  // namespace gw
