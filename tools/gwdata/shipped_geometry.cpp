/*
 * Reads the shipped board geometry files into a ShippedGeometry and checks it against the lattice.
 * Each file is a run of fixed-size little-endian records, and bad records are reported to
 * CheckProblems without stopping the read. Frags keep one entry per record, even malformed ones,
 * so frag numbers match record numbers. Connects are then checked against those frags.
 * CheckBlockProbes uses the frag outlines to confirm that four probe points around each 2 x 2
 * block land in the expected frags.
 */
#include "tools/gwdata/shipped_geometry.h"

#include <cstdint>

#include "tools/gwdata/geometry_writer.h"

namespace gwdata {
namespace {

struct Records {
  const std::vector<uint8_t>* bytes = nullptr;
  size_t size = 0;
  // A null vector gives zero records, so a missing file leaves the callers' loops empty, and a
  // trailing partial record is never read.
  size_t Count() const { return bytes ? bytes->size() / size : 0; }
  int U8(size_t record, size_t at) const { return (*bytes)[record * size + at]; }
  // The low byte comes first: bytes 52 and 1 give 52 + 256 = 308.
  int U16(size_t record, size_t at) const { return U8(record, at) | (U8(record, at + 1) << 8); }
  int I16(size_t record, size_t at) const { return static_cast<int16_t>(U16(record, at)); }
  std::string ShortString(size_t record, size_t at) const {
    // The first byte is the length, but at most 32 characters are read whatever it says.
    const size_t length = static_cast<size_t>(U8(record, at));
    std::string text;
    for (size_t k = 0; k < length && k < 32; ++k) {
      text += static_cast<char>(U8(record, at + 1 + k));
    }
    return text;
  }
};

Records Open(const ContentIndex& content, const std::string& suffix, size_t recordSize,
             CheckProblems& problems) {
  const std::string name = kGeometryBase + suffix;
  Records records{content.Find(name), recordSize};
  if (!records.bytes) {
    problems.Add(name, "the board geometry file is missing");
  } else if (records.bytes->size() % recordSize != 0 || records.Count() == 0) {
    problems.Add(name, "size " + std::to_string(records.bytes->size()) +
                           " is not a whole number of " + std::to_string(recordSize) +
                           "-byte records");
  }
  return records;
}

struct FragTypeRecord {
  int vertices = 0;
  int left = 0;
  int top = 0;
};

std::vector<FragTypeRecord> ReadFragTypes(const ContentIndex& content, CheckProblems& problems) {
  const Records r = Open(content, "_FragsTypes.dat", kFragTypeRecord, problems);
  std::vector<FragTypeRecord> types;
  for (size_t k = 0; k < r.Count(); ++k) {
    // Byte 0 is the vertex count, and bytes 42 and 43 are the indices of the vertices that give
    // the reference x and y.
    FragTypeRecord t{r.U8(k, 0), r.U8(k, 42), r.U8(k, 43)};
    if (t.vertices < 3 || t.vertices > 10 || t.left >= t.vertices || t.top >= t.vertices) {
      problems.Add("Romb_FragsTypes.dat", "frag type " + std::to_string(k) + " is malformed");
      // A malformed type stays in the list as all zeros so later type numbers keep their places,
      // and its zero vertex count flags it for ReadFrags.
      t = {};
    }
    types.push_back(t);
  }
  return types;
}

void ReadFrags(const ContentIndex& content, ShippedGeometry& g, CheckProblems& problems) {
  const auto types = ReadFragTypes(content, problems);
  const Records pts = Open(content, "_Points.dat", kPointRecord, problems);
  const Records r = Open(content, "_Frags.dat", kFragRecord, problems);
  for (size_t k = 0; k < r.Count(); ++k) {
    ShippedGeometry::Frag frag;
    const auto type = static_cast<size_t>(r.U8(k, 0));
    if (type >= types.size() || types[type].vertices == 0) {
      problems.Add("Romb_Frags.dat", "frag " + std::to_string(k) + " names a missing frag type");
    } else {
      for (int v = 0; v < types[type].vertices; ++v) {
        // Sixteen-bit point indices start at byte 2; each point record holds x at byte 0 and y at
        // byte 2.
        const auto point = static_cast<size_t>(r.U16(k, 2 + 2 * static_cast<size_t>(v)));
        if (point >= pts.Count()) {
          problems.Add("Romb_Frags.dat", "frag " + std::to_string(k) + " names a missing point");
          // One missing point empties the whole outline, so a frag either has all its corners or
          // none.
          frag.corners.clear();
          break;
        }
        frag.corners.push_back({pts.I16(point, 0), pts.I16(point, 2)});
      }
    }
    if (!frag.corners.empty()) {
      // The reference point takes x from the type's left vertex and y from its top vertex.
      frag.reference = {frag.corners[static_cast<size_t>(types[type].left)].x,
                        frag.corners[static_cast<size_t>(types[type].top)].y};
    }
    g.frags.push_back(std::move(frag));
  }
}

void ReadConnects(const ContentIndex& content, ShippedGeometry& g, CheckProblems& problems) {
  const Records r = Open(content, "_Connects.dat", kConnectRecord, problems);
  for (size_t k = 0; k < r.Count(); ++k) {
    ShippedGeometry::Connect c;
    for (size_t h = 0; h < 2; ++h) {
      // Each record holds two halves four bytes apart, each a signed frag number followed by a
      // border byte.
      c.frag[h] = r.I16(k, 4 * h);
      c.border[h] = r.U8(k, 4 * h + 2);
    }
    if (!g.IsFrag(c.frag[0]) || !g.IsFrag(c.frag[1]) || c.border[0] < 1 || c.border[0] > 9 ||
        c.border[1] < 1 || c.border[1] > 9) {
      problems.Add("Romb_Connects.dat", "connect " + std::to_string(k) + " names a missing frag or border");
      // Bad connects are dropped rather than kept, so connect indices need not match record
      // numbers.
      continue;
    }
    g.connects.push_back(c);
  }
}

void ReadSimpleTypes(const ContentIndex& content, ShippedGeometry& g, CheckProblems& problems) {
  const Records r = Open(content, "_FishkasTypes.dat", kSimpleTypeRecord, problems);
  for (size_t k = 0; k < r.Count(); ++k) {
    // An overlong name is reported but still read, cut to 32 characters.
    if (r.U8(k, 0) > 32 || r.U8(k, 33) > 32) {
      problems.Add("Romb_FishkasTypes.dat", "type " + std::to_string(k) + " has a name over 32 characters");
    }
    g.simpleTypes.push_back(r.ShortString(k, 0));
    g.simpleNextRotate.push_back(r.ShortString(k, 33));
  }
}

}  // namespace

bool ShippedGeometry::Contains(int frag, ScreenPoint p) const {
  const auto& c = frags[static_cast<size_t>(frag)].corners;
  if (c.empty()) {
    return false;
  }
  for (size_t k = 0; k < c.size(); ++k) {
    const ScreenPoint a = c[k];
    const ScreenPoint b = c[(k + 1) % c.size()];
    // The cross product must not be negative on any edge, so p must lie on the inner side of every
    // edge, with the borders counting as inside. For corners (0, 0), (10, 0), (10, 10), (0, 10), p
    // = (5, 5) gives 50 on the first edge and passes, while p = (5, -1) gives -10 and fails.
    if ((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y) < 0) {
      return false;
    }
  }
  return true;
}

int ShippedGeometry::FindFragAt(ScreenPoint p, const std::vector<int>& candidates) const {
  for (int frag : candidates) {
    const int top = frags[static_cast<size_t>(frag)].reference.y;
    // A quick band test comes first: p must lie below the frag's top and less than 60 pixels under
    // it. The first candidate that matches wins.
    if (top < p.y && top + 60 > p.y && Contains(frag, p)) {
      return frag;
    }
  }
  return -1;
}

int ShippedGeometry::Across(int frag, int border) const {
  for (const Connect& c : connects) {
    for (int h = 0; h < 2; ++h) {
      if (c.frag[h] == frag && c.border[h] == border) {
        return c.frag[1 - h];
      }
    }
  }
  return -1;
}

int ShippedGeometry::SimpleTypeNumber(const std::string& name) const {
  for (size_t k = 0; k < simpleTypes.size(); ++k) {
    if (simpleTypes[k] == name) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

ShippedGeometry ReadShippedGeometry(const ContentIndex& content, CheckProblems& problems) {
  ShippedGeometry g;
  // ReadConnects must come after ReadFrags, because it checks frag numbers against the frags read
  // here.
  ReadFrags(content, g, problems);
  ReadConnects(content, g, problems);
  ReadSimpleTypes(content, g, problems);
  return g;
}

void CheckBlockProbes(const ShippedGeometry& geometry, CheckProblems& problems) {
  std::vector<int> board;
  for (int frag = 0; frag < static_cast<int>(geometry.frags.size()); ++frag) {
    if (Lattice::IsFrag(frag) && Lattice::FitsBoard(frag)) {
      board.push_back(frag);
    }
  }
  constexpr ScreenPoint kProbe[4] = {{0, -22}, {-27, 0}, {27, 0}, {0, 23}};
  for (int j = 0; j + 1 < Lattice::kHeight; ++j) {
    for (int i = 0; i + 1 < Lattice::kWidth; ++i) {
      const int left = Lattice::FragNumber(i, j);
      // These are the block's frags in BlockCell order (top, left, right, bottom), matching
      // BlockFragOffsets.
      const int expected[4] = {left + 1, left, left + Lattice::kWidth + 1, left + Lattice::kWidth};
      bool fits = true;
      for (int frag : expected) {
        fits = fits && Lattice::FitsBoard(frag) && geometry.IsFrag(frag);
      }
      // Blocks that reach off the board or past the shipped frags are skipped without a report.
      if (!fits) {
        continue;
      }
      // This is the lattice point between the four cells. The probes go 22 pixels up, 27 left, 27
      // right and 23 down from it, one for each BlockCell.
      const ScreenPoint centre = Lattice::Vertex(i + 1, j + 1);
      for (int k = 0; k < 4; ++k) {
        const int found = geometry.FindFragAt({centre.x + kProbe[k].x, centre.y + kProbe[k].y}, board);
        if (found != expected[k]) {
          problems.Add("Romb_Frags.dat", "the four-cell probe " + std::to_string(k + 1) +
                                             " of the block at frag " + std::to_string(left) +
                                             " finds frag " + std::to_string(found) +
                                             " instead of " + std::to_string(expected[k]));
        }
      }
    }
  }
}

}  // namespace gwdata
