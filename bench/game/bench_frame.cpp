// The cost of composing a busy Playing frame (three layers, a full queue, a held piece), in the
// 32- and 16-bit pixel formats, against one full-frame memory copy measured in the same run; and
// the same frame with effects alive: every queue piece arriving, a bomb, the drop section's
// whirl, a colour-bonus burst and the cursor, from the game's own effect files.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_ratio.h"
#include "fx/effect_files.h"
#include "fx/screen_effects.h"
#include "game/board_view.h"
#include "game/null_game_host.h"
#include "gfx/pixel_format.h"

namespace {

constexpr int kCols = 10;
constexpr int kRows = 6;

// Screen position of lattice point (i, j). Each step in i moves 27 right and 22 up, and each step
// in j moves 27 right and 23 down. So (0,0) is (100,330), (10,0) is (370,110) and (10,6) is
// (532,248).
gw::BoardPoint Corner(int i, int j) { return {100 + 27 * i + 27 * j, 330 - 22 * i + 23 * j}; }

// A rhombus lattice of kCols x kRows cells, one one-cell type and one four-cell type.
gw::BoardGeometry MakeGeometry() {
    gw::BoardGeometry geo;
    geo.fragTypes.push_back({4, 0, 1});
    for (int j = 0; j < kRows; ++j) {
        for (int i = 0; i < kCols; ++i) {
            gw::Frag frag;
            // Each cell pushes its own four corner points, so neighbouring cells share no point
            // index. The 60 cells give 240 points, and each frag's points refer to its own four.
            const gw::BoardPoint corners[] = {Corner(i, j), Corner(i + 1, j), Corner(i + 1, j + 1), Corner(i, j + 1)};
            for (int k = 0; k < 4; ++k) {
                frag.points[k] = static_cast<int>(geo.points.size());
                geo.points.push_back(corners[k]);
            }
            geo.frags.push_back(frag);
        }
    }
    // The image names set below match the pictures "13.png" and "24.png" added by the scene.
    geo.simpleTypes = {{"13", "24"}, {"24", "13"}};
    geo.RebuildPieceTypesFromSimple();
    geo.pieceTypes[0].image = "13";
    geo.pieceTypes[1].image = "24";
    // Big is a 2 x 2 type whose four cells are all PieceCell{0, 0, {}}; it becomes piece type 2,
    // used for the queue's tail.
    gw::PieceType big{"Big", "Big", 2, 2, "Big", {}};
    big.cells.assign(4, gw::PieceCell{0, 0, {}});
    geo.pieceTypes.push_back(big);
    return geo;
}

const std::string kDropSection = "efDropSection.xml";
const std::string kBomb = "efBomb.xml";

// Reads an effect file from the source tree's archive content, or returns nullopt when the file is
// missing. It serves as the loader given to EffectFiles.
std::optional<std::string> EffectFile(const std::string& name) {
    std::ifstream file(std::string(GW_SOURCE_DIR) + "/content/archive/effects/" + name, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct Scene {
    // 16 bits picks RGB565 and any other value XRGB8888, on an 800 x 600 frame. The view is built
    // here from ctx, surf, redraw and effects, which are declared before it and so already exist.
    Scene(int bits, bool withEffects)
        : surf(gw::SurfPixelFormat::FromPlatform(bits == 16 ? platform::PixelFormat::RGB565
                                                             : platform::PixelFormat::XRGB8888),
               800, 600),
          view(ctx, surf, redraw, withEffects ? &effects : nullptr) {
        // Pictures come first and the session second; StartEffects needs the filled queue. The
        // background is drawn last, and the redraw list is cleared so the first timed frame starts
        // without setup's dirty areas.
        AddPictures();
        FillSession();
        if (withEffects) {
            StartEffects();
        }
        view.MeasureHalos();
        view.DrawGameStateBackground();
        redraw.Clear();
    }

    // Adds a w x h surface filled with one byte value; pictures that need alpha get a uniform
    // alpha of 200.
    void Picture(const std::string& name, int w, int h, uint8_t fill, bool alpha) {
        surf.AddEmptySurface(name, w, h);
        surf.ClearSurface(name, fill);
        if (alpha) {
            surf.CreateAlphaChannel(name, 200);
        }
    }

    void AddPictures() {
        for (const char* name : {"MemoryBufer", "MemorySurface", "Background"}) {
            Picture(name, 800, 600, 0, false);
        }
        Picture("SceneBack", 1600, 600, 0x55, false);
        Picture("CubicOreol.png", 70, 60, 0x70, true);
        Picture("ShadowOreol.png", 70, 60, 0x20, true);
        for (const char* name : {"CubicPlate0.png", "CubicPlate1.png", "CubicPlate2.png"}) {
            Picture(name, 56, 56, 0x90, true);
        }
        for (const char* name : {"13.png", "24.png", "13_1.png", "24_2.png"}) {
            Picture(name, 56, 52, 0xA0, true);
        }
        Picture("Big.png", 110, 98, 0xB0, true);
        Picture("Stack.png", 341, 409, 0x60, true);
        Picture("DropSection.png", 120, 95, 0x40, true);
        Picture("GProgress.png", 10, 42, 0x30, true);
        Picture("GProgressGreen.png", 10, 6, 0x50, true);
        for (const char* name : {"GamePlay_Top.png", "GamePlay_Bottom.png"}) {
            Picture(name, 800, 30, 0x10, true);
        }
        for (const char* name : {"GamePlay_Left.png", "GamePlay_Right.png"}) {
            Picture(name, 5, 565, 0x10, true);
        }
        for (const char* name : {"MemoryBuferAdd", "FishBomb.png", "fxFoam.png", "fxSpark.png", "fxCursor.png",
                                 "CubicPlateColor1.png"}) {
            // MemoryBuferAdd is a full 800 x 600 buffer without alpha; the other names are 24 x 24
            // effect pictures with alpha.
            const bool buffer = std::string(name) == "MemoryBuferAdd";
            Picture(name, buffer ? 800 : 24, buffer ? 600 : 24, 0xC0, !buffer);
        }
    }

    // Every queue piece on its way in (paths long enough to stay alive), a colour-bonus burst
    // that keeps restarting, and the cursor; the bomb and the drop section are prototypes.
    void StartEffects() {
        effects.Prototypes().Load(files, 0);
        effects.ChangeCursorType(1, 0, {});
        // There are 16 moves, one per queue slot. Slot s goes from (700 + 5s, 200) to (480 + 18s,
        // 560 - 20s), so slot 0 runs from (700,200) to (480,560) and slot 15 from (775,200) to
        // (750,260).
        for (int slot = 0; slot < 16; ++slot) {
            gw::EffectStart move;
            move.file = "efMove.xml";
            move.picture = "13.png";
            move.pathScript = "Set Linear; Set Timing 1000; Path (" + std::to_string(700 + slot * 5) + ",200) (" +
                              std::to_string(480 + slot * 18) + "," + std::to_string(560 - slot * 20) + "); Ending Stop;";
            effects.Create(gw::EffectLayer::Upper, move, 0);
        }
        for (int k = 0; k < 8; ++k) {
            gw::EffectStart bonus;
            bonus.file = "efColorBonus1.xml";
            bonus.x = 150 + 40 * k;
            bonus.y = 300 + 10 * k;
            bonus.repeatPause = 100;
            effects.Create(gw::EffectLayer::Upper, bonus, 0);
        }
        // This runs after FillSession, so the queue already holds 16 entries and index 3 exists.
        s.pieces[static_cast<std::size_t>(s.queue[3])].kind = gw::kKindBomb;
    }

    int NewPiece(int type, int state, int colour) {
        gw::Piece p;
        p.type = type;
        p.state = state;
        p.colour = colour;
        s.pieces.push_back(p);
        return static_cast<int>(s.pieces.size()) - 1;
    }

    void FillSession() {
        s.gameState = gw::GameState::Playing;
        s.settings.newPiecePeriod = 7000;
        s.timers.nextNewPiece = 4000;
        s.params.pieceShiftYUp = 6;
        for (int altitude = 0; altitude < 3; ++altitude) {
            gw::Layer layer;
            layer.altitude = altitude;
            layer.active = true;
            // Altitude a covers frags 2a up to FragCount - 2a, exclusive. With 60 frags, that is
            // 0..59, 2..57 and 4..55, so higher layers are smaller.
            for (int f = altitude * 2; f < geo.FragCount() - altitude * 2; ++f) {
                layer.frags.push_back(f);
                layer.variant.push_back(f % 3);
                if (f % 2 == 0) {
                    // Even frags get a board piece. Multiples of 4 get type 0 with colour 0, and
                    // the other even frags get type 1 with colour 1.
                    layer.AppendOccupied(f, 0, NewPiece(f % 4 == 0 ? 0 : 1, gw::kStateBoard, f % 4 == 0 ? 0 : 1));
                }
            }
            s.layers.push_back(std::move(layer));
        }
        for (int slot = 0; slot < 12; ++slot) {
            s.queue.push_back(NewPiece(slot % 2, gw::kStateQueue, 0));
        }
        // All four entries are the same Big piece index, bringing the queue to 16 entries, one per
        // move effect.
        s.queue.insert(s.queue.end(), 4, NewPiece(2, gw::kStateQueue, 0));
        s.hand = NewPiece(0, gw::kStateHand, 0);
    }

    // One frame with the mouse (and the held piece) moving.
    void Frame(int step) {
        // The mouse wanders over x 200..499 and y 250..349 as the step grows.
        s.mouseX = 200 + step % 300;
        s.mouseY = 250 + step % 100;
        // The held piece is offset by half of a 56 x 52 piece picture, so it sits centred on the
        // cursor.
        s.pieces[static_cast<std::size_t>(s.hand)].x = s.mouseX - 28;
        s.pieces[static_cast<std::size_t>(s.hand)].y = s.mouseY - 26;
        const uint32_t now = 1000 + 16 * static_cast<uint32_t>(step);
        effects.Tick(now);
        // The two prototype effects are not placed by Create, so they are advanced here by name at
        // the same time as the live effects.
        effects.Prototypes().Update(kDropSection, now);
        effects.Prototypes().Update(kBomb, now);
        view.MarkMovingAreas(view.CursorArea(), s.mouseX - 3, s.mouseY - 2, 1000);
        view.DrawFrameUnderWindows(1000);
        view.DrawFrameOverWindows();
        // The redraw list is cleared after presenting, so each frame's dirty areas start empty, as
        // in the game loop.
        view.CopyDirtyToPresented();
        redraw.Clear();
    }

    // Declaration order is construction order: geo and s must precede ctx, files must precede
    // effects, and all of them must precede view.
    gw::SurfaceEngine surf;
    gw::RedrawList redraw;
    gw::NullGameHost host;
    gw::GameHooks hooks;
    gw::RandomSource random{1};
    gw::BoardGeometry geo = MakeGeometry();
    gw::GameSession s;
    gw::GameContext ctx{geo, s, host, hooks, random};
    gw::RandomSource effectsRandom{2};
    gw::EffectFiles files{effectsRandom, EffectFile};
    gw::ScreenEffects effects{surf, nullptr, files};
    gw::BoardView view;
};

void BusyFrame(benchmark::State& state, int bits, bool withEffects) {
    Scene scene(bits, withEffects);
    int step = 0;
    for (auto _ : state) {
        // The step keeps rising across iterations, so every timed frame moves the mouse to a new
        // spot.
        scene.Frame(step++);
        benchmark::ClobberMemory();
    }
}

void BackgroundRebuild(benchmark::State& state, int bits) {
    Scene scene(bits, false);
    for (auto _ : state) {
        // Only the full background redraw is timed. Clearing redraw keeps the dirty list from
        // growing across iterations.
        scene.view.DrawGameStateBackground();
        scene.redraw.Clear();
        benchmark::ClobberMemory();
    }
}

void FullFrameCopy(benchmark::State& state, int bits) {
    // A full frame is 800 * 600 * 4 = 1,920,000 bytes at 32 bits, or 960,000 at 16 bits.
    const std::size_t bytes = 800u * 600u * (bits == 16 ? 2u : 4u);
    std::vector<uint8_t> from(bytes, 1);
    std::vector<uint8_t> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const int bits : {32, 16}) {
        const std::string b = std::to_string(bits);
        // The names registered here are the keys PrintRatio looks up below.
        gw::bench::RegisterRepeated("frame" + b, [bits](benchmark::State& s) { BusyFrame(s, bits, false); });
        gw::bench::RegisterRepeated("effects" + b, [bits](benchmark::State& s) { BusyFrame(s, bits, true); });
        gw::bench::RegisterRepeated("background" + b, [bits](benchmark::State& s) { BackgroundRebuild(s, bits); });
        gw::bench::RegisterRepeated("memcpy" + b, [bits](benchmark::State& s) { FullFrameCopy(s, bits); });
    }
    gw::bench::RatioReporter reporter;
    gw::bench::RunInterleaved(argc, argv, reporter);
    // Each line is the scene's median time over one frame copy, so 3.00 means three full memcpys'
    // worth of time.
    reporter.PrintRatio("background-vs-memcpy 32", "background32", "memcpy32");
    reporter.PrintRatio("background-vs-memcpy 16", "background16", "memcpy16");
    reporter.PrintRatio("frame-vs-memcpy 32", "frame32", "memcpy32");
    reporter.PrintRatio("frame-vs-memcpy 16", "frame16", "memcpy16");
    reporter.PrintRatio("frame-vs-memcpy 32 with effects", "effects32", "memcpy32");
    reporter.PrintRatio("frame-vs-memcpy 16 with effects", "effects16", "memcpy16");
    benchmark::Shutdown();
    return 0;
}
