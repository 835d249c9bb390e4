#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fx/covered_area.h"
#include "game/game_context.h"
#include "game/key_cursor.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"

namespace gw {

class FileFolder;
class ScreenEffects;
class XmlTag;

// Draws the game screen from the gameplay state: the scene background, the layers with their
// plates, pieces, light marks and picture maps, the queue, the drop section, the progress bar
// and the held piece. It reads the rules' state and changes nothing of it (apart from the
// alarm switch that the progress bar drives). Every picture is drawn by name; a missing
// picture draws nothing.
class BoardView {
public:
    static constexpr const char* kFrame = "MemoryBufer";
    static constexpr const char* kPresented = "MemorySurface";
    static constexpr const char* kBackground = "Background";
    static constexpr const char* kSceneBack = "SceneBack";

    // Without `effects` the frame shows no screen effects and bombs stand still in the queue.
    BoardView(GameContext& ctx, SurfaceEngine& surf, RedrawList& redraw, ScreenEffects* effects = nullptr);

    // Measures the halo pictures; call once their pictures are loaded.
    void MeasureHalos();
    // Rebuilds "SceneBack": the level's background with the picture maps of the scene's earlier
    // levels. `folder` gives the earlier level files; none draws the background alone.
    void MakeSceneBack(FileFolder* folder);
    // Rebuilds "Background" for the current state and marks the whole screen dirty.
    void DrawGameStateBackground();
    // Draws the bare scene and the picture maps of layers 0 .. last onto "Background" (the
    // level-complete reveal; -1 and below: the scene alone).
    void DrawRevealStep(int last);

    // The drawing steps, onto `dest`.
    void DrawFrags(const std::string& dest);
    void DrawOnlyLayerFrags(int layer, const std::string& dest);
    void DrawPicMap(int layer, const std::string& dest);
    void DrawLayerLights(int layer, const std::string& dest);
    void DrawQueue(int64_t now, const std::string& dest);
    void DrawProgressBar(int64_t now, const std::string& dest);

    // The frame of the current gameplay state up to the interface windows, then the part drawn
    // over them (the held piece). Both draw into "MemoryBufer".
    void DrawFrameUnderWindows(int64_t now);
    void DrawFrameOverWindows();
    // Appends the areas the cursor and the held piece touched (the cursor effect's last
    // rectangle is `cursor`), and the queue when it changed since the last frame (a piece came,
    // went or landed in its slot at `now`).
    void MarkMovingAreas(const Rect& cursor, int prevMouseX, int prevMouseY, int64_t now);
    // The key cursor's ring on its spot (none: hidden); marks where it was and where it is.
    void DrawKeyCursor(const std::optional<KeySpot>& spot);
    // What the cursor effect covered when it was last drawn; the mouse's pixel before that.
    Rect CursorArea() const;
    // Copies the redraw list's rectangles from "MemoryBufer" to "MemorySurface".
    void CopyDirtyToPresented();
    void MarkWholeScreenDirty();

    // Where a piece lying on the board is drawn (its top-left).
    struct Point {
        int x = 0;
        int y = 0;
    };
    Point BoardPiecePosition(int frag, int altitude) const;

private:
    void DrawPicture(const std::string& picture, const std::string& dest, int x, int y);
    void DrawCentred(const std::string& picture, const std::string& dest, int frag, int altitude,
                     const PicSize& centre);
    void DrawPlates(const Layer& layer, const std::string& dest);
    void DrawLayerPieces(const Layer& layer, const std::string& dest);
    void DrawShadows(const Layer& layer, const std::string& dest);
    void DrawSection(const std::string& dest);
    void DrawBoardFrame(const std::string& dest);
    void DrawQueueSlot(int slot, int64_t now, const std::string& dest);
    void DrawEarlierLevel(FileFolder& folder, const std::string& fileName);
    void DrawEarlierLayer(const XmlTag& layer, const std::vector<PictureMapEntry>& map, Point shift);
    // Screen effects (board_view_effects.cpp).
    void DrawEffectList(bool lower, const std::string& dest);
    void DrawDropSectionEffect(const std::string& dest);
    // False when there is no bomb effect to draw (the picture stands in).
    bool DrawBombEffect(int x, int y, const std::string& dest);
    void DrawCursor(const std::string& dest);
    void ReportEffectArea();

    GameContext& ctx_;
    SurfaceEngine& surf_;
    RedrawList& redraw_;
    ScreenEffects* effects_;
    CoveredArea effectArea_;  // the drop section and the bombs, drawn by the view itself
    PicSize cubicHalo_;
    PicSize shadowHalo_;
    std::vector<int> lastQueue_;  // the queue as last drawn, to notice changes
    int lastHand_ = -1;
    int lastLanded_ = 0;
    Rect keyCursorArea_;  // where the key cursor was last drawn
};

}  // namespace gw
