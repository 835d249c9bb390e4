#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>

#include "assets/file_folder.h"
#include "fx/effect_files.h"
#include "fx/screen_effects.h"
#include "game/board_view.h"
#include "game/board_view_hooks.h"
#include "game/layer_lights.h"
#include "game/level_flow.h"
#include "game/piece_queue.h"
#include "game/placement.h"
#include "gfx/pixel_format.h"
#include "test_board.h"

namespace gw::test {
namespace {

constexpr int kShiftUp = 6;

// A board view over a real surface engine whose pictures are small solid blocks, so a test
// can tell by one pixel which picture lies where.
class BoardViewTest : public ::testing::Test {
protected:
    BoardViewTest() : surf(SurfPixelFormat::FromPlatform(platform::PixelFormat::XRGB8888), 800, 600) {
        for (const char* name : {"MemoryBufer", "MemorySurface", "Background", "SceneBack"}) {
            surf.AddEmptySurface(name, 800, 600);
            surf.ClearSurface(name, 0);
        }
        Picture("CubicPlate0.png", 20, 10, 0x40);
        Picture("1.png", 8, 8, 0x80);
        Picture("S1Map.png", 12, 12, 0xC0);
        f.s.params.pieceShiftYUp = kShiftUp;
        f.s.settings.pictureMap.push_back({"S1Map.png", 0, 0});
        f.s.gameState = GameState::Playing;
        view.MeasureHalos();
    }

    void Picture(const std::string& name, int w, int h, uint8_t fill) {
        surf.AddEmptySurface(name, w, h);
        surf.ClearSurface(name, fill);
    }

    uint8_t Pixel(const std::string& name, int x, int y) const {
        const SurfaceRecord* r = surf.FindSurface(name);
        return r->Row(y)[x * 4];
    }

    BoardFixture f;
    SurfaceEngine surf;
    RedrawList redraw;
    BoardView view{f.ctx, surf, redraw};
};

// A piece lies on its frag's reference point raised by the altitude and the piece lift; the
// check runs on two altitudes so a wrong factor shows.
TEST_F(BoardViewTest, PiecesSitOnTheirCellsAtEveryAltitude) {
    for (const int altitude : {0, 2}) {
        f.s.layers.clear();
        f.s.pieces.clear();
        const int frag = FragAt(2, 1);
        const int layer = f.AddLayer({frag}, altitude);
        f.s.layers[static_cast<std::size_t>(layer)].active = true;
        f.Place(layer, frag, "1");
        surf.ClearSurface("Background", 0);
        view.DrawFrags("Background");
        const int x = f.geo.RefX(frag);
        const int y = f.geo.RefY(frag) - 25 * altitude - kShiftUp;
        EXPECT_EQ(Pixel("Background", x, y), 0x80) << "altitude " << altitude;
        EXPECT_EQ(Pixel("Background", x + 7, y + 7), 0x80) << "altitude " << altitude;
        EXPECT_NE(Pixel("Background", x + 8, y + 8), 0x80) << "altitude " << altitude;
        EXPECT_NE(Pixel("Background", x, y - 1), 0x80) << "altitude " << altitude;
    }
}

// A 2 x 2 piece is drawn once, at its left cell. Its bottom cell is followed by its right cell
// in the layer as well, which must not draw a second copy one cell further down.
TEST_F(BoardViewTest, FourCellPieceIsDrawnOnlyAtItsLeftCell) {
    Picture("RingPic.png", 4, 4, 0x90);
    // A fifth, empty frag keeps the layer unfinished, so its pieces are drawn.
    const int layer = f.AddLayer({FragAt(1, 1), FragAt(2, 1), FragAt(3, 1), FragAt(1, 2), FragAt(2, 2)});
    f.s.layers[static_cast<std::size_t>(layer)].active = true;
    const BoardPoint centre = BlockCentre(1, 1);
    f.Hold("Ring", centre.x, centre.y);
    ASSERT_TRUE(PutPiece(f.ctx, 0));
    surf.ClearSurface("Background", 0);
    view.DrawFrags("Background");
    const auto drawnAt = [&](int frag) {
        return Pixel("Background", f.geo.RefX(frag), f.geo.RefY(frag) - kShiftUp - 23) == 0x90;
    };
    EXPECT_TRUE(drawnAt(FragAt(1, 1)));
    EXPECT_FALSE(drawnAt(FragAt(1, 2)));
}

// A covered layer has fallen: its picture map stands on the board and its plates are gone.
TEST_F(BoardViewTest, CompleteLayerShowsItsPictureMapAndNoPlates) {
    const int frag = FragAt(1, 1);
    const int layer = f.AddLayer({frag}, 0);
    Layer& l = f.s.layers[static_cast<std::size_t>(layer)];
    l.pics.push_back({frag, 0});
    l.fallOffset.assign(1, 0);
    l.active = false;
    l.complete = true;
    view.DrawFrags("Background");
    const int x = f.geo.RefX(frag);
    const int y = f.geo.RefY(frag) - 25;
    EXPECT_EQ(Pixel("Background", x, y), 0xC0);
    EXPECT_NE(Pixel("Background", x + 15, f.geo.RefY(frag) + 5), 0x40);
}

// While the layer falls its picture map hangs FallOffset higher, and the background leaves it out.
// The panorama is wider than the screen; the scene-finish view scrolls to its right end, so
// the scene background must hold all of it, not just the first screen's width.
TEST_F(BoardViewTest, SceneBackgroundHoldsTheWholePanorama) {
    surf.DeleteSurface("SceneBack");
    Picture("Back.jpg", 1600, 100, 0x60);
    f.s.settings.backPicture = "Back.jpg";
    view.MakeSceneBack(nullptr);
    ASSERT_EQ(surf.GetSurfaceSize("SceneBack").width, 1600);
    for (int x : {0, 799, 800, 1599}) {
        EXPECT_EQ(Pixel("SceneBack", x, 50), 0x60) << "column " << x;
    }
}

TEST_F(BoardViewTest, FallingPictureMapIsDrawnPerFrameAboveItsPlace) {
    const int frag = FragAt(1, 1);
    const int layer = f.AddLayer({frag}, 0);
    Layer& l = f.s.layers[static_cast<std::size_t>(layer)];
    l.pics.push_back({frag, 0});
    l.fallOffset.assign(1, 40);
    l.active = false;
    l.complete = true;
    f.s.gameState = GameState::LayerFall;
    f.s.fallingLayer = layer;
    view.DrawFrags("Background");
    const int x = f.geo.RefX(frag);
    const int y = f.geo.RefY(frag) - 25;
    EXPECT_NE(Pixel("Background", x, y), 0xC0);
    view.DrawPicMap(layer, "MemoryBufer");
    EXPECT_EQ(Pixel("MemoryBufer", x, y - 40), 0xC0);
    EXPECT_NE(Pixel("MemoryBufer", x, y - 41), 0xC0);
}

// The rules wired to a board view of their own, as the game wires them.
struct ViewRig {
    ViewRig(BoardFixture& f, SurfaceEngine& surf, RedrawList& redraw)
        : ctx{f.geo, f.s, f.host, hooks, f.random}, view(ctx, surf, redraw), boardHooks(ctx, view, nullptr) {
        hooks.Plug(boardHooks);
    }
    GameHooks hooks;
    GameContext ctx;
    BoardView view;
    BoardViewHooks boardHooks;
};

// A won level starts bare; every 500 ms one more layer's picture map comes back (the ground
// layer with its shadows), and after the last one the reveal starts over.
TEST_F(BoardViewTest, LevelCompleteRevealBuildsTheLayersUpOneByOne) {
    Picture("ShadowOreol.png", 6, 6, 0x30);
    Picture("S1Roof.png", 12, 12, 0xA0);
    f.s.settings.pictureMap.push_back({"S1Roof.png", 0, 0});
    const int ground = FragAt(1, 1);
    const int roof = FragAt(4, 2);
    for (const auto& [frag, altitude, type] : {std::tuple{ground, 0, 0}, std::tuple{roof, 1, 1}}) {
        Layer& l = f.s.layers[static_cast<std::size_t>(f.AddLayer({frag}, altitude))];
        l.pics.push_back({frag, type});
        l.fallOffset.assign(1, 0);
        l.complete = true;
    }
    ViewRig rig(f, surf, redraw);
    rig.view.DrawFrags("Background");
    f.s.sceneLevels.resize(5);
    f.s.levelNumber = 2;
    f.s.gameState = GameState::LevelWon;
    f.s.revealCounter = -2;
    f.s.timers.nextRevealStep = 3000;
    rig.view.DrawGameStateBackground();
    const auto shows = [&](int frag, int altitude) {
        return Pixel("Background", f.geo.RefX(frag), f.geo.RefY(frag) - 25 * (altitude + 1));
    };
    struct Step {
        int64_t time;
        bool ground;
        bool roof;
    };
    const Step steps[] = {{2900, false, false}, {3100, false, false}, {3550, false, false}, {3650, true, false},
                          {4100, true, false},  {4200, true, true},   {7100, true, true},   {7250, false, false}};
    auto folder = FileFolder::CreateEmpty("unused.zxc");
    for (const Step& step : steps) {
        TickLevelCompleteTimer(rig.ctx, *folder, step.time);
        EXPECT_EQ(shows(ground, 0) == 0xC0, step.ground) << step.time;
        EXPECT_EQ(shows(roof, 1) == 0xA0, step.roof) << step.time;
    }
}

// A bomb in the queue is its running effect, centred 27 and 21 pixels into its slot; without
// effects its picture stands at the slot itself.
TEST_F(BoardViewTest, BombInTheQueueIsDrawnAsItsEffect) {
    Picture("FishBomb.png", 10, 10, 0x60);
    Picture("Fuse.png", 6, 4, 0x50);
    RandomSource effectsRandom{3};
    EffectFiles files(effectsRandom, [](const std::string& name) -> std::optional<std::string> {
        if (name != "efBomb.xml") {
            return std::nullopt;
        }
        return "<ParticleEffect Name=\"Bomb\"><Functions/><Morphs><Morph Name=\"Still\" Dim=\"2\"/></Morphs>"
               "<Particles><Particle Name=\"B\"><Parameter Name=\"Position\" Dim=\"2\" Morph=\"Still\"/>"
               "</Particle></Particles><ParticleSystems><ParticleSystem Name=\"S\" Template=\"B\" "
               "InitParticles=\"1\" Resource=\"Fuse.png\"/></ParticleSystems></ParticleEffect>";
    });
    ScreenEffects effects(surf, nullptr, files);
    effects.Prototypes().Load(files, 0);
    Piece bomb;
    bomb.kind = kKindBomb;
    f.s.pieces.push_back(bomb);
    f.s.queue = {0};
    const SlotPosition slot = QueueSlotPosition(0);
    // The fuse picture is 6 x 4: centred on (slot + 27, slot + 21).
    BoardView withEffects(f.ctx, surf, redraw, &effects);
    withEffects.DrawQueue(100, "MemoryBufer");
    EXPECT_EQ(Pixel("MemoryBufer", slot.x + 24, slot.y + 19), 0x50);
    EXPECT_NE(Pixel("MemoryBufer", slot.x, slot.y), 0x60);
    surf.ClearSurface("MemoryBufer", 0);
    view.DrawQueue(100, "MemoryBufer");
    EXPECT_EQ(Pixel("MemoryBufer", slot.x, slot.y), 0x60);
    EXPECT_NE(Pixel("MemoryBufer", slot.x + 24, slot.y + 19), 0x50);
}

TEST_F(BoardViewTest, LightsMarkTheBordersFacingAnOpenNeighbour) {
    const int a = FragAt(1, 1);
    const int b = FragAt(2, 1);
    const int layer = f.AddLayer({a, b});
    // Find a one-cell type opening toward the neighbour by asking the rules.
    for (const auto& [name, next] : SimpleTypeNames()) {
        f.s.layers[static_cast<std::size_t>(layer)].occupied.clear();
        f.s.layers[static_cast<std::size_t>(layer)].occupiedTypes.clear();
        f.s.layers[static_cast<std::size_t>(layer)].occupiedPieces.clear();
        f.Place(layer, b, name);
        RecomputeLayerLights(f.geo, f.s.layers[static_cast<std::size_t>(layer)]);
        const auto& lights = f.s.layers[static_cast<std::size_t>(layer)].lights;
        for (const LayerLight& light : lights) {
            EXPECT_EQ(light.frag, a) << name;
        }
        const bool opensToA = !NeededSignature(f.geo, f.s.layers[static_cast<std::size_t>(layer)], a).empty() &&
                              NeededSignature(f.geo, f.s.layers[static_cast<std::size_t>(layer)], a) != "0";
        EXPECT_EQ(!lights.empty(), opensToA) << name;
    }
}

// A still frame marks the cursor and the bar; a held piece that moved marks both its places;
// a changed queue marks the queue area once.
TEST_F(BoardViewTest, DirtyRectanglesCoverWhatChangedAndLittleMore) {
    const Rect cursor{300, 300, 332, 332};
    f.s.mouseX = 300;
    f.s.mouseY = 300;
    view.MarkMovingAreas(cursor, 300, 300, 0);
    redraw.Clear();
    view.MarkMovingAreas(cursor, 300, 300, 0);
    ASSERT_EQ(redraw.Rects().size(), 1u);
    EXPECT_EQ(redraw.Rects()[0], cursor);

    redraw.Clear();
    f.Hold("1", 350, 320);
    view.MarkMovingAreas(cursor, 300, 300, 0);
    Rect area = redraw.Rects()[0];
    EXPECT_LE(area.left, 300 - 5);
    EXPECT_GE(area.right, 350 + 5);
    EXPECT_LE((area.right - area.left) * (area.bottom - area.top), 100 * 60);
    EXPECT_EQ(redraw.Rects().size(), 2u);  // the hand changed: the queue area too

    redraw.Clear();
    f.s.queue.push_back(-1);
    view.MarkMovingAreas(cursor, 350, 320, 0);
    EXPECT_EQ(redraw.Rects().size(), 2u);
    redraw.Clear();
    view.MarkMovingAreas(cursor, 350, 320, 0);
    EXPECT_EQ(redraw.Rects().size(), 1u);

    // A piece still on its way shows only once it lands in its slot.
    f.s.pieces.push_back(Piece{f.Type("1"), 0, 0, kStateQueue, kKindOrdinary, 500, kColourNormal});
    f.s.queue.back() = static_cast<int>(f.s.pieces.size()) - 1;
    view.MarkMovingAreas(cursor, 350, 320, 100);
    redraw.Clear();
    view.MarkMovingAreas(cursor, 350, 320, 400);
    EXPECT_EQ(redraw.Rects().size(), 1u);
    view.MarkMovingAreas(cursor, 350, 320, 600);
    EXPECT_EQ(redraw.Rects().size(), 3u);
}

TEST_F(BoardViewTest, OnlyDirtyRectanglesReachThePresentedImage) {
    surf.ClearSurface("MemoryBufer", 0x33);
    redraw.AddRedrawRect(Rect{10, 10, 20, 20});
    redraw.AddRedrawRect(Rect{790, 590, 820, 640});
    view.CopyDirtyToPresented();
    EXPECT_EQ(Pixel("MemorySurface", 10, 10), 0x33);
    EXPECT_EQ(Pixel("MemorySurface", 19, 19), 0x33);
    EXPECT_EQ(Pixel("MemorySurface", 20, 20), 0);
    EXPECT_EQ(Pixel("MemorySurface", 799, 599), 0x33);
    EXPECT_EQ(Pixel("MemorySurface", 5, 5), 0);
}

}  // namespace
}  // namespace gw::test
