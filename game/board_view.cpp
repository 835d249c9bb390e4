/*
 * Renders the board's fixed picture into named surfaces: the scene section, the frame around the
 * board, and each layer's halos, plates, light marks, pieces and picture maps.
 * DrawGameStateBackground uses the session's game state to choose which of these go onto
 * "Background", then marks the whole screen for redraw. DrawRevealStep rebuilds the same surface
 * layer by layer for the level-won reveal. Every picture goes through DrawPicture, which skips
 * names the surface engine does not hold. Frag positions come from the context's geometry and are
 * lifted kAltitudeStep pixels per unit of layer altitude.
 */
#include "game/board_view.h"

#include <algorithm>

#include "game/piece_queue.h"

namespace gw {

namespace {

// Whether some other frag of `layer` with a smaller number carries `piece`.
bool HasLowerFragOfPiece(const Layer& layer, int frag, int piece) {
    // occupiedPieces is read at the same index as occupied, so the two vectors are parallel and
    // the second must be at least as long as the first.
    for (std::size_t i = 0; i < layer.occupied.size(); ++i) {
        if (layer.occupiedPieces[i] == piece && layer.occupied[i] < frag) {
            return true;
        }
    }
    return false;
}

// A multi-cell piece's picture starts this far above the frag it is drawn at.
constexpr int kBigPieceRaise = 23;

}  // namespace

BoardView::BoardView(GameContext& ctx, SurfaceEngine& surf, RedrawList& redraw, ScreenEffects* effects)
    : ctx_(ctx), surf_(surf), redraw_(redraw), effects_(effects) {}

void BoardView::MeasureHalos() {
    // DrawCentred subtracts these half-sizes, so this must run before any halo is drawn, or the
    // halos are drawn off centre by whatever the fields held.
    const SurfaceSize cubic = surf_.GetSurfaceSize("CubicOreol.png");
    const SurfaceSize shadow = surf_.GetSurfaceSize("ShadowOreol.png");
    // Integer halves: a 41 x 30 picture gives {20, 15}, so an odd size sits half a pixel off
    // centre.
    cubicHalo_ = {cubic.width / 2, cubic.height / 2};
    shadowHalo_ = {shadow.width / 2, shadow.height / 2};
}

void BoardView::DrawPicture(const std::string& picture, const std::string& dest, int x, int y) {
    // Unknown names are skipped, so a missing asset leaves a gap and does not stop the rest of the
    // drawing.
    if (surf_.FindSurface(picture) != nullptr) {
        surf_.DrawWithAlphaChannel(picture, dest, x, y, 255);
    }
}

void BoardView::DrawCentred(const std::string& picture, const std::string& dest, int frag, int altitude,
                            const PicSize& centre) {
    // The picture's centre lands on the frag's reference point, raised by the altitude: at
    // altitude 2 it sits 2 * kAltitudeStep pixels higher than on the ground.
    DrawPicture(picture, dest, ctx_.geo.RefX(frag) - centre.w,
                ctx_.geo.RefY(frag) - kAltitudeStep * altitude - centre.h);
}

BoardView::Point BoardView::BoardPiecePosition(int frag, int altitude) const {
    // Same lift as the plates plus the session's pieceShiftYUp, so a piece is drawn that much
    // higher than the plate of its own frag.
    return {ctx_.geo.RefX(frag), ctx_.geo.RefY(frag) - kAltitudeStep * altitude - ctx_.session.params.pieceShiftYUp};
}

void BoardView::DrawSection(const std::string& dest) {
    const int offset = ctx_.session.viewOffset;
    if (surf_.FindSurface(kSceneBack) != nullptr) {
        // Copies a 790 x 590 window of the scene starting at column viewOffset to (5, 5), so
        // scrolling moves the source rectangle while the destination stays put.
        surf_.DrawSurface(kSceneBack, dest, 5, 5, Rect{offset, 0, offset + 790, 590});
    }
}

void BoardView::DrawBoardFrame(const std::string& dest) {
    DrawPicture("GamePlay_Top.png", dest, 0, 0);
    DrawPicture("GamePlay_Left.png", dest, 0, 30);
    DrawPicture("GamePlay_Right.png", dest, 795, 30);
    DrawPicture("GamePlay_Bottom.png", dest, 0, 595);
}

void BoardView::DrawGameStateBackground() {
    const GameState state = ctx_.session.gameState;
    // The board is built while the intro still runs, so it stands ready when play starts.
    const bool play = state == GameState::Playing || state == GameState::Paused || state == GameState::SceneFinish || state == GameState::LevelIntro ||
                      state == GameState::ElementsEnter;
    // While the play elements slide in or out, their effects show them instead.
    const bool sliding = effects_ != nullptr && (state == GameState::ElementsEnter || ctx_.session.levelFinished);
    // LayerFall is outside `play` but builds the same board. The branches then add extras:
    // LayerFall without sliding gets the drop section and the progress frame; other play states
    // that are not finished and not sliding get only the drop section; SceneFinish, a finished
    // level or sliding get neither.
    if (play || state == GameState::LayerFall) {
        DrawSection(kBackground);
        DrawFrags(kBackground);
        DrawBoardFrame(kBackground);
        if (state == GameState::LayerFall && !sliding) {
            DrawPicture("DropSection.png", kBackground, 675, 500);
            DrawPicture("GProgress.png", kBackground, 789, 254);
        } else if (state != GameState::SceneFinish && !ctx_.session.levelFinished && !sliding) {
            DrawPicture("DropSection.png", kBackground, 675, 500);
        }
    } else if (state == GameState::LevelWon) {
        // The reveal replaces the whole board for LevelWon. Any other state leaves "Background" as
        // it was.
        DrawRevealStep(ctx_.session.revealCounter);
    }
    // Runs in every state, even when nothing above was drawn.
    MarkWholeScreenDirty();
}

void BoardView::DrawFrags(const std::string& dest) {
    const GameSession& s = ctx_.session;
    // Layers are painted in index order, so a later layer covers an earlier one where they
    // overlap.
    for (int li = 0; li < static_cast<int>(s.layers.size()); ++li) {
        const Layer& layer = s.layers[static_cast<std::size_t>(li)];
        const bool fresh = li == s.activatedLayer;
        if (layer.active) {
            // A complete layer shows only its picture map. The layer just activated gets no plates
            // or lights here yet.
            if (!layer.complete && !fresh) {
                DrawPlates(layer, dest);
                DrawLayerLights(li, dest);
            }
            // The fresh layer's pieces are still drawn, except during LayerFall.
            if (!layer.complete && !(fresh && s.gameState == GameState::LayerFall)) {
                DrawLayerPieces(layer, dest);
            }
            // Active layers never get shadows or a picture map from this method.
            continue;
        }
        if (layer.altitude == 0 && s.gameState != GameState::SceneFinish) {
            DrawShadows(layer, dest);
        }
        // The falling layer is left out because DrawFrameUnderWindows draws its picture map onto
        // the frame each tick, with the fall offsets.
        if (layer.complete && !(s.gameState == GameState::LayerFall && li == s.fallingLayer)) {
            DrawPicMap(li, dest);
        }
    }
}

void BoardView::DrawPlates(const Layer& layer, const std::string& dest) {
    // All halos go down before any plate, so no plate is covered by a neighbouring frag's halo.
    for (const int frag : layer.frags) {
        DrawCentred("CubicOreol.png", dest, frag, layer.altitude, cubicHalo_);
    }
    for (std::size_t i = 0; i < layer.frags.size(); ++i) {
        // Frags past the end of `variant` use plate 0: five frags with three variants give two
        // "CubicPlate0.png" plates.
        const int variant = i < layer.variant.size() ? layer.variant[i] : 0;
        const int frag = layer.frags[i];
        // Unlike the halo, the plate's top-left sits on the reference point.
        DrawPicture("CubicPlate" + std::to_string(variant) + ".png", dest, ctx_.geo.RefX(frag),
                    ctx_.geo.RefY(frag) - kAltitudeStep * layer.altitude);
    }
}

void BoardView::DrawShadows(const Layer& layer, const std::string& dest) {
    for (const int frag : layer.frags) {
        DrawCentred("ShadowOreol.png", dest, frag, layer.altitude, shadowHalo_);
    }
}

// A multi-cell piece is drawn once, at the frag whose list successor is the next frag number
// under the same piece. In a 2 x 2 block both the left and the bottom cell have such a
// successor, so only the piece's lowest frag (the left cell) draws it.
void BoardView::DrawLayerPieces(const Layer& layer, const std::string& dest) {
    for (std::size_t i = 0; i < layer.occupied.size(); ++i) {
        const int frag = layer.occupied[i];
        const int piece = layer.occupiedPieces[i];
        // Entries that name no piece in the session are skipped.
        if (piece < 0 || piece >= static_cast<int>(ctx_.session.pieces.size())) {
            continue;
        }
        Point at = BoardPiecePosition(frag, layer.altitude);
        // A single-cell piece is drawn at each of its frags without further checks.
        if (ctx_.TypeOf(ctx_.session.pieces[static_cast<std::size_t>(piece)]).CellCount() != 1) {
            const auto it = std::find(layer.frags.begin(), layer.frags.end(), frag);
            // `first` holds only when frag's successor in layer.frags is frag + 1. At the list's
            // last entry it is false.
            const bool first = it != layer.frags.end() && it + 1 != layer.frags.end() && *(it + 1) == frag + 1;
            // A negative index from OccupiedIndex is treated as an empty successor and skips the
            // frag.
            const int next = first ? layer.OccupiedIndex(frag + 1) : -1;
            // Trace with piece 7 on frags 10, 11, 14, 15, listed in that order. Frag 10 passes: 11
            // follows, holds 7, and no lower frag holds 7. Frag 11 fails because 14 follows, not
            // 12. Frag 14 fails because 10 is lower. Frag 15 has no successor. The piece is drawn
            // once, at 10.
            if (next < 0 || layer.occupiedPieces[static_cast<std::size_t>(next)] != piece ||
                HasLowerFragOfPiece(layer, frag, piece)) {
                continue;
            }
            // Raised so the taller picture reaches up over the cells above its anchor frag.
            at.y -= kBigPieceRaise;
        }
        DrawPicture(PiecePicture(ctx_, piece), dest, at.x, at.y);
    }
}

void BoardView::DrawLayerLights(int li, const std::string& dest) {
    // `li` must index session.layers; this method does not check it.
    const Layer& layer = ctx_.session.layers[static_cast<std::size_t>(li)];
    for (const LayerLight& light : layer.lights) {
        // The light's border number picks the picture. It is placed top-left at the frag, lifted
        // like the plates.
        DrawPicture("HelpShadowLine" + std::to_string(light.border) + ".png", dest, ctx_.geo.RefX(light.frag),
                    ctx_.geo.RefY(light.frag) - kAltitudeStep * layer.altitude);
    }
}

void BoardView::DrawPicMap(int li, const std::string& dest) {
    const GameSession& s = ctx_.session;
    // Nothing is drawn during SceneFinish or for an index outside the layers.
    if (s.gameState == GameState::SceneFinish || li < 0 || li >= static_cast<int>(s.layers.size())) {
        return;
    }
    const Layer& layer = s.layers[static_cast<std::size_t>(li)];
    const bool falling = s.gameState == GameState::LayerFall && li == s.fallingLayer;
    for (std::size_t j = 0; j < layer.pics.size(); ++j) {
        const LayerPic& pic = layer.pics[j];
        // Pics whose type has no entry in the level's picture map are skipped.
        if (pic.type < 0 || pic.type >= static_cast<int>(s.settings.pictureMap.size())) {
            continue;
        }
        const PictureMapEntry& entry = s.settings.pictureMap[static_cast<std::size_t>(pic.type)];
        // One altitude step above the layer's plates, then shifted by the entry's own offsets. At
        // altitude 0 the picture's top sits kAltitudeStep + dy pixels above the reference point.
        int y = ctx_.geo.RefY(pic.frag) - kAltitudeStep * (layer.altitude + 1) - entry.dy;
        // fallOffset is indexed like pics. Pics beyond its length are drawn at rest, and a larger
        // offset draws the picture higher.
        if (falling && j < layer.fallOffset.size()) {
            y -= layer.fallOffset[j];
        }
        DrawPicture(entry.picture, dest, ctx_.geo.RefX(pic.frag) - entry.dx, y);
    }
}

void BoardView::DrawOnlyLayerFrags(int li, const std::string& dest) {
    if (li < 0 || li >= static_cast<int>(ctx_.session.layers.size())) {
        return;
    }
    // Only shadows and plates, with no pieces, lights or picture map. DrawFrameUnderWindows uses
    // this for the falling layer.
    const Layer& layer = ctx_.session.layers[static_cast<std::size_t>(li)];
    if (layer.altitude == 0) {
        DrawShadows(layer, dest);
    }
    DrawPlates(layer, dest);
}

// The finished level is built up again on the bare scene: the layers up to `last`, each with
// its picture map, the ground layers with their shadows.
void BoardView::DrawRevealStep(int last) {
    DrawSection(kBackground);
    DrawBoardFrame(kBackground);
    // Counting up to `last`, clamped to the layer count, so a value past the end draws every layer
    // and a negative one draws none.
    for (int li = 0; li <= last && li < static_cast<int>(ctx_.session.layers.size()); ++li) {
        const Layer& layer = ctx_.session.layers[static_cast<std::size_t>(li)];
        if (layer.altitude == 0) {
            DrawShadows(layer, kBackground);
        }
        // DrawPicMap does not check `complete`, so every layer up to `last` shows its map. The
        // fall offsets do not apply because the state is not LayerFall.
        DrawPicMap(li, kBackground);
    }
}

// The whole screen, since the background changed everywhere.
void BoardView::MarkWholeScreenDirty() { redraw_.AddRedrawRect(kWholeScreen); }

}  // namespace gw
