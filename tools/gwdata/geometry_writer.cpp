/*
 * Builds the board geometry files as byte buffers of fixed-size little-endian records.
 * RecordWriter appends one zeroed record per Begin, and its field writers fill byte offsets inside
 * that latest record. Take then hands the buffer over. Each file function walks the lattice or the
 * one-cell type list in a fixed order, so a record's position in the file is its number.
 * GeometryFiles names each buffer from the base name.
 */
#include "tools/gwdata/geometry_writer.h"

#include <stdexcept>
#include <string>

#include "tools/gwdata/lattice.h"
#include "tools/gwdata/piece_catalog.h"

namespace gwdata {
namespace {

class RecordWriter {
public:
  explicit RecordWriter(size_t recordSize) : recordSize_(recordSize) {}

  // Begin must come before any field write of a record; bytes no field sets stay zero.
  void Begin() { start_ = bytes_.size(); bytes_.resize(start_ + recordSize_, 0); }
  void U8(size_t at, int value) { bytes_[start_ + at] = static_cast<uint8_t>(value); }
  void U16(size_t at, int value) {
    // Both signed and unsigned 16-bit values are accepted and stored as the same two bytes, e.g.
    // -1 and 65535 both become FF FF.
    if (value < -32768 || value > 65535) {
      throw std::runtime_error("geometry value out of 16-bit range: " + std::to_string(value));
    }
    const auto v = static_cast<uint16_t>(value);
    bytes_[start_ + at] = static_cast<uint8_t>(v & 0xFF);
    bytes_[start_ + at + 1] = static_cast<uint8_t>(v >> 8);
  }
  // A length-prefixed name of at most 32 characters.
  void ShortString(size_t at, const std::string& text) {
    // One length byte plus at most 32 characters fills 33 bytes, which is why the second name of a
    // type record starts at offset 33.
    if (text.size() > 32) {
      throw std::runtime_error("type name longer than 32 characters: " + text);
    }
    U8(at, static_cast<int>(text.size()));
    for (size_t k = 0; k < text.size(); ++k) {
      bytes_[start_ + at + 1 + k] = static_cast<uint8_t>(text[k]);
    }
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
  size_t recordSize_;
  size_t start_ = 0;
  std::vector<uint8_t> bytes_;
};

// The file holds exactly one record: the corner count 4 at byte 0 and the two reference slots at
// bytes 42 and 43.
std::vector<uint8_t> FragTypes() {
  // One type: a rhombus whose left vertex (slot 0) gives the reference x and whose top vertex
  // (slot 1) gives the reference y.
  RecordWriter w(kFragTypeRecord);
  w.Begin();
  w.U8(0, 4);
  w.U8(42, 0);
  w.U8(43, 1);
  return w.Take();
}

std::vector<uint8_t> Points() {
  RecordWriter w(kPointRecord);
  // Vertices go out row by row, j outer and i inner, giving (kWidth + 1) * (kHeight + 1) point
  // records.
  for (int j = 0; j <= Lattice::kHeight; ++j) {
    for (int i = 0; i <= Lattice::kWidth; ++i) {
      const ScreenPoint p = Lattice::Vertex(i, j);
      w.Begin();
      w.U16(0, p.x);
      w.U16(2, p.y);
    }
  }
  return w.Take();
}

std::vector<uint8_t> Frags() {
  RecordWriter w(kFragRecord);
  for (int frag = 0; frag < Lattice::FragCount(); ++frag) {
    w.Begin();
    w.U8(0, 0);
    const auto points = Lattice::FragPoints(frag);
    for (size_t k = 0; k < points.size(); ++k) {
      // The four corner point numbers land at offsets 2, 4, 6 and 8; byte 0 is set to 0 and the
      // rest stay zero.
      w.U16(2 + 2 * k, points[k]);
    }
  }
  return w.Take();
}

std::vector<uint8_t> Connects() {
  RecordWriter w(kConnectRecord);
  for (const LatticeConnect& c : LatticeConnects()) {
    w.Begin();
    w.U16(0, c.fragA);
    w.U8(2, c.borderA);
    w.U16(4, c.fragB);
    w.U8(6, c.borderB);
  }
  return w.Take();
}

std::vector<uint8_t> SimplePieceTypes() {
  RecordWriter w(kSimpleTypeRecord);
  for (const OneCellType& type : SimpleTypes()) {
    w.Begin();
    w.ShortString(0, type.name);
    w.ShortString(33, type.nextRotateName);
  }
  return w.Take();
}

}  // namespace

// Each entry's bytes are built when the list is made, and the files appear in this fixed order.
std::vector<DataEntry> GeometryFiles() {
  const std::string base = kGeometryBase;
  return {{base + "_FragsTypes.dat", FragTypes()},
          {base + "_Points.dat", Points()},
          {base + "_Frags.dat", Frags()},
          {base + "_Connects.dat", Connects()},
          {base + "_FishkasTypes.dat", SimplePieceTypes()}};
}

}  // namespace gwdata
