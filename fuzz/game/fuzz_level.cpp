// Feeds arbitrary bytes to the level loader and the board geometry readers. The first byte picks
// the reader; the rest is the file. Whatever loads must also be safe for the placement rules.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/game_error.h"
#include "core/random_source.h"
#include "game/board_geometry.h"
#include "game/game_context.h"
#include "game/layer_progress.h"
#include "game/level_loader.h"
#include "game/null_game_host.h"
#include "game/piece_catalog.h"
#include "game/placement.h"

namespace {

// Every other host call keeps the do-nothing behaviour of NullGameHost.
class NullHost : public gw::NullGameHost {
public:
    // Level effects report their own name as the picture they draw, so the loader's picture
    // bookkeeping runs too.
    std::vector<std::string> StartEffect(const gw::EffectRequest& r) override { return {r.name}; }
};

// A 3 x 3 lattice of rhombus cells with its connects and the sixteen one-cell types.
gw::BoardGeometry SmallBoard() {
    gw::BoardGeometry geo;
    geo.fragTypes = {gw::FragType{4, 0, 1}};
    // Corner points are stored row by row, point (i, j) at index j*4+i; for example i=1, j=2 gives
    // index 9 at (100+27+54, 300-22+46) = (181, 324).
    for (int j = 0; j <= 3; ++j) {
        for (int i = 0; i <= 3; ++i) {
            geo.points.push_back({100 + 27 * i + 27 * j, 300 - 22 * i + 23 * j});
        }
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            gw::Frag f;
            // Cell (i, j) takes corner p = j*4+i and walks p, p+1, p+5, p+4, the four corners of
            // its rhombus; cell (1, 1) gives 5, 6, 10, 9.
            const int p = j * 4 + i;
            f.points[0] = p;
            f.points[1] = p + 1;
            f.points[2] = p + 5;
            f.points[3] = p + 4;
            geo.frags.push_back(f);
            // Cells are numbered j*3+i; each pairs side 1 with side 3 of its right neighbour and
            // side 2 with side 4 of the cell below, so cells on the far edges get no outward
            // connect.
            if (i < 2) {
                geo.connects.push_back({{{j * 3 + i, 1}, {j * 3 + i + 1, 3}}});
            }
            if (j < 2) {
                geo.connects.push_back({{{j * 3 + i, 2}, {j * 3 + i + 3, 4}}});
            }
        }
    }
    // Each name serves as both fields of a simple type, and the piece types are then rebuilt from
    // these sixteen.
    for (const char* name : {"0", "1", "2", "3", "4", "12", "13", "14", "23", "24", "34", "123", "124", "134", "234", "1234"}) {
        geo.simpleTypes.push_back({name, name});
    }
    geo.RebuildPieceTypesFromSimple();
    return geo;
}

// For every fragment of every layer, a fresh default piece is put at a point 27 right and 22 below
// the fragment's reference point and taken back from there; the level check runs at the end.
void ExerciseRules(gw::GameContext& ctx) {
    for (int li = 0; li < static_cast<int>(ctx.session.layers.size()); ++li) {
        for (const int f : ctx.session.layers[static_cast<std::size_t>(li)].frags) {
            gw::NeededFishInLayerFrag(ctx.geo, ctx.session.layers[static_cast<std::size_t>(li)], f);
            ctx.session.mouseX = ctx.geo.RefX(f) + 27;
            ctx.session.mouseY = ctx.geo.RefY(f) + 22;
            ctx.session.pieces.push_back(gw::Piece{});
            // The hand points at the piece just pushed, and is reset to -1 once it has been put
            // and taken.
            ctx.session.hand = static_cast<int>(ctx.session.pieces.size()) - 1;
            gw::PutPiece(ctx, 0);
            gw::TakePieceFromLevel(ctx, ctx.session.mouseX, ctx.session.mouseY, 0);
            ctx.session.hand = -1;
        }
    }
    gw::CheckLevelComplete(ctx);
}

void LoadLevel(std::span<const uint8_t> bytes) {
    // Built once per process and reused by every input that reaches the loader.
    static const gw::BoardGeometry geo = SmallBoard();
    NullHost host;
    gw::GameHooks hooks;
    gw::RandomSource random(1);
    gw::GameSession session;
    gw::GameContext ctx{geo, session, host, hooks, random};
    const std::string text(bytes.begin(), bytes.end());
    try {
        // A GameError from loading ends this input; only levels that load reach the placement
        // rules.
        gw::LoadLevelText(ctx, "Fuzz.xml", text, 0);
    } catch (const gw::GameError&) {
        return;
    }
    ExerciseRules(ctx);
}

void ReadGeometry(int which, std::span<const uint8_t> bytes) {
    static const gw::BoardGeometry board = SmallBoard();
    // Each input works on its own copy of the shared board.
    gw::BoardGeometry geo = board;
    switch (which) {
        case 0: gw::ReadFragTypes(bytes, "f"); break;
        case 1: gw::ReadPoints(bytes); break;
        // Frags are read against the board's frag types and point count, connects against its frag
        // count.
        case 2: gw::ReadFrags(bytes, "f", geo.fragTypes, geo.points.size()); break;
        case 3: gw::ReadConnects(bytes, "f", geo.frags.size()); break;
        case 4: gw::ReadSimpleTypes(bytes, "f"); break;
        case 5: gw::ReadComplexTypes(geo, std::string(bytes.begin(), bytes.end()), "f"); break;
        default: gw::ReadCombinations(std::string(bytes.begin(), bytes.end())); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to pick the reader.
    if (size == 0) {
        return 0;
    }
    // 7 picks the level loader, 0 to 6 the geometry readers, 6 through the default case; a first
    // byte of 15 gives 15 % 8 = 7.
    const int which = data[0] % 8;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    try {
        if (which == 7) {
            LoadLevel(rest);
        } else {
            ReadGeometry(which, rest);
        }
    } catch (const gw::GameError&) {
        // A clear error is the expected answer to a bad file.
    }
    return 0;
}
