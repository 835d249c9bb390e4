// Pieces, plates and glows must sit exactly on the board lattice at every altitude: these tests
// draw them through the surface engine onto a black board at the places the game draws them,
// then compare the covered pixels with the cells' rhombi.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/surface_engine.h"
#include "tools/gwdata/lattice.h"
#include "tools/gwdata/piece_catalog.h"
#include "tools/gwdata/pictures/board_pictures.h"
#include "tools/gwdata/pictures/piece_pictures.h"
#include "tools/gwdata/pictures/tiles.h"

namespace gwdata {
namespace {

constexpr int kAltitudeStep = 25;
constexpr int kBlockRaise = 23;  // a four-cell piece is drawn this much above its left cell

const std::map<std::string, gw::RgbaImage>& Pictures() {
  static const std::map<std::string, gw::RgbaImage> pictures = [] {
    std::map<std::string, gw::RgbaImage> m;
    for (Picture& p : DrawPiecePictures(SimpleTypes(), ComplexTypes())) m[p.name] = p.image;
    for (Picture& p : DrawBoardPictures()) m[p.name] = p.image;
    return m;
  }();
  return pictures;
}

struct Quad {
  std::array<double, 8> xy;  // left, top, right, bottom vertices
};

Quad CellQuad(int frag, double raise) {
  const auto c = Lattice::FragCorners(frag);
  Quad q{};
  for (size_t k = 0; k < 4; ++k) {
    q.xy[2 * k] = c[k].x;
    q.xy[2 * k + 1] = c[k].y - raise;
  }
  return q;
}

// Signed distance of a point inside a convex quad (clockwise on screen) to its nearest edge;
// negative outside.
double Inside(const Quad& q, double px, double py) {
  double best = 1e9;
  for (size_t k = 0; k < 4; ++k) {
    const double x0 = q.xy[2 * k], y0 = q.xy[2 * k + 1];
    const double x1 = q.xy[(2 * k + 2) % 8], y1 = q.xy[(2 * k + 3) % 8];
    const double len = std::hypot(x1 - x0, y1 - y0);
    best = std::min(best, ((x1 - x0) * (py - y0) - (y1 - y0) * (px - x0)) / len);
  }
  return best;
}

// Inside the quad swept straight down by `depth` pixels (a tile with its sides).
double InsideSwept(const Quad& q, double depth, double px, double py) {
  double best = -1e9;
  for (double d = 0; d <= depth; d += 1) best = std::max(best, Inside(q, px, py - d));
  return best;
}

class BoardDrawing {
 public:
  BoardDrawing() : engine_(gw::SurfPixelFormat::FromMasks(32, 0xFF0000, 0xFF00, 0xFF), 800, 600) {
    engine_.AddEmptySurface("Board", 800, 600);
    engine_.ClearSurface("Board", 0);
  }
  void Draw(const std::string& name, int x, int y) {
    if (engine_.IndexOfSurface(name) < 0) {
      engine_.AddPictureSurface(name, name, Pictures().at(name), true);
    }
    engine_.DrawWithAlphaChannel(name, "Board", x, y, 255);
  }
  bool Covered(int x, int y) const {
    const gw::SurfaceRecord* board = engine_.FindSurface("Board");
    uint32_t pixel = 0;
    std::memcpy(&pixel, board->Row(y) + x * 4, 4);
    return (pixel & 0xFFFFFF) != 0;
  }

 private:
  gw::SurfaceEngine engine_;
};

// Cells that touch only at their corners, so each tile's outline shows against black.
std::vector<int> CheckeredFrags() {
  std::vector<int> frags;
  for (int j = 8; j < 13; ++j) {
    for (int i = 9; i < 14; ++i) {
      if ((i + j) % 2 == 0) frags.push_back(Lattice::FragNumber(i, j));
    }
  }
  return frags;
}

// Every pixel well inside a tile face is covered; every pixel clearly outside all tiles (their
// faces swept down over their sides) is black.
void ExpectTilesOnCells(const BoardDrawing& board, const std::vector<Quad>& faces, double depth) {
  int wrongInside = 0;
  int wrongOutside = 0;
  double left = 800, top = 600, right = 0, bottom = 0;
  for (const Quad& q : faces) {
    left = std::min(left, q.xy[0]);
    top = std::min(top, q.xy[3]);
    right = std::max(right, q.xy[4]);
    bottom = std::max(bottom, q.xy[7] + depth);
  }
  // The margin shows anything drawn beyond the tiles, such as a shadow or a misplaced picture.
  for (int y = static_cast<int>(top) - 20; y < static_cast<int>(bottom) + 20; ++y) {
    for (int x = static_cast<int>(left) - 20; x < static_cast<int>(right) + 20; ++x) {
      double inside = -1e9;
      double swept = -1e9;
      for (const Quad& q : faces) {
        inside = std::max(inside, Inside(q, x + 0.5, y + 0.5));
        swept = std::max(swept, InsideSwept(q, depth, x + 0.5, y + 0.5));
      }
      const bool covered = board.Covered(x, y);
      // Tiles stand kTileInset inside their cells; anti-aliasing blurs their edges by half a
      // pixel, so a tile one pixel off its place breaks one test or the other.
      if (inside >= TileMetrics::kTileInset + 0.75 && !covered) ++wrongInside;
      if (swept <= TileMetrics::kTileInset - 0.8 && covered) ++wrongOutside;
    }
  }
  EXPECT_EQ(wrongInside, 0) << "pixels inside a cell left uncovered";
  EXPECT_EQ(wrongOutside, 0) << "pixels drawn outside every cell";
}

struct TileCase {
  const char* picture;
  int lift;       // drawn this much above the cell's reference point
  double depth;   // how far its sides fall below its face
};

std::ostream& operator<<(std::ostream& out, const TileCase& c) { return out << c.picture; }

class TileOnLattice : public ::testing::TestWithParam<std::tuple<TileCase, int>> {};

TEST_P(TileOnLattice, CoversItsCellsAndNothingElse) {
  const auto [tile, altitude] = GetParam();
  BoardDrawing board;
  std::vector<Quad> faces;
  for (int frag : CheckeredFrags()) {
    const ScreenPoint ref = Lattice::Reference(frag);
    const int raise = kAltitudeStep * altitude + tile.lift;
    board.Draw(tile.picture, ref.x, ref.y - raise);
    faces.push_back(CellQuad(frag, raise));
  }
  ExpectTilesOnCells(board, faces, tile.depth);
}

INSTANTIATE_TEST_SUITE_P(
    PiecesAndPlates, TileOnLattice,
    ::testing::Combine(::testing::Values(TileCase{"CubicPlate0.png", 0, TileMetrics::kPlateThickness},
                                         TileCase{"CubicPlate2.png", 0, TileMetrics::kPlateThickness},
                                         TileCase{"1234.png", TileMetrics::kTileThickness,
                                                  TileMetrics::kTileThickness},
                                         TileCase{"0_2.png", TileMetrics::kTileThickness,
                                                  TileMetrics::kTileThickness},
                                         TileCase{"FishStar_1.png", TileMetrics::kTileThickness,
                                                  TileMetrics::kTileThickness}),
                       ::testing::Values(0, 1, 3)));

TEST(TileOnLattice, PieceStandsOnItsPlateWithoutGap) {
  // The piece's sides end where the plate's face begins: drawn together, the cell's face is
  // covered right up to the plate's inset edge and the piece hides the plate's face.
  for (int altitude : {0, 2}) {
    BoardDrawing plateOnly;
    BoardDrawing both;
    const int frag = Lattice::FragNumber(11, 10);
    const ScreenPoint ref = Lattice::Reference(frag);
    const int y = ref.y - kAltitudeStep * altitude;
    plateOnly.Draw("CubicPlate1.png", ref.x, y);
    both.Draw("CubicPlate1.png", ref.x, y);
    both.Draw("13.png", ref.x, y - TileMetrics::kTileThickness);
    const Quad cell = CellQuad(frag, kAltitudeStep * altitude);
    for (int py = y - 10; py < y + 60; ++py) {
      for (int px = ref.x - 5; px < ref.x + 60; ++px) {
        if (plateOnly.Covered(px, py)) {
          EXPECT_TRUE(both.Covered(px, py)) << px << "," << py;
        }
        if (Inside(cell, px + 0.5, py + 0.5) > TileMetrics::kTileInset + 1.5) {
          EXPECT_TRUE(both.Covered(px, py)) << px << "," << py;
        }
      }
    }
  }
}

TEST(TileOnLattice, FourCellPieceCoversItsBlock) {
  for (const FourCellType& type : ComplexTypes()) {
    for (int altitude : {0, 2}) {
      SCOPED_TRACE(type.name + " at altitude " + std::to_string(altitude));
      BoardDrawing board;
      const int left = Lattice::FragNumber(10, 10);
      const ScreenPoint ref = Lattice::Reference(left);
      const int raise = kAltitudeStep * altitude + TileMetrics::kTileThickness;
      board.Draw(type.name + "_2.png", ref.x, ref.y - raise - kBlockRaise);
      // The block is one slab: its outline runs along the outer vertices of its four cells.
      const auto offsets = BlockFragOffsets();
      Quad block{};
      for (size_t corner = 0; corner < 4; ++corner) {
        // The left cell gives the left vertex, the top cell the top one, and so on.
        const size_t cell = std::array<size_t, 4>{kBlockLeft, kBlockTop, kBlockRight,
                                                  kBlockBottom}[corner];
        const Quad q = CellQuad(left + offsets[cell], raise);
        block.xy[2 * corner] = q.xy[2 * corner];
        block.xy[2 * corner + 1] = q.xy[2 * corner + 1];
      }
      ExpectTilesOnCells(board, {block}, TileMetrics::kTileThickness);
    }
  }
}

TEST(TileOnLattice, GlowAndShadowAreCentredUnderTheCell) {
  // The game draws them centred on the reference point (the cell's bounding-box corner), so
  // their pictures carry the light under the cell's middle.
  for (const char* name : {"CubicOreol.png", "ShadowOreol.png"}) {
    SCOPED_TRACE(name);
    const gw::RgbaImage& img = Pictures().at(name);
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        const double a = img.pixels[static_cast<size_t>((y * img.width + x) * 4 + 3)];
        sum += a;
        sx += a * (x + 0.5);
        sy += a * (y + 0.5);
      }
    }
    ASSERT_GT(sum, 0);
    const double cx = sx / sum - img.width / 2;  // relative to the reference point
    const double cy = sy / sum - img.height / 2;
    EXPECT_NEAR(cx, 27, 4);
    EXPECT_NEAR(cy, 25, 5);
    // Nothing is cut off at the picture's edges.
    for (int x = 0; x < img.width; ++x) {
      EXPECT_EQ(img.pixels[static_cast<size_t>(((img.height - 1) * img.width + x) * 4 + 3)], 0);
    }
  }
}

TEST(TileOnLattice, PieceThicknessMatchesTheGamesPieceLift) {
  // The game lifts every piece by PieceShiftYUp; the tiles are drawn for exactly that lift.
  std::ifstream file(std::string(GW_SOURCE_DIR) + "/content/data/GameParams.xml");
  ASSERT_TRUE(file) << "GameParams.xml not found";
  std::stringstream text;
  text << file.rdbuf();
  const std::string s = text.str();
  const std::string tag = "<FishkaShiftYUp>";
  const size_t at = s.find(tag);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(std::stoi(s.substr(at + tag.size())), TileMetrics::kTileThickness);
}

}  // namespace
}  // namespace gwdata
