/*
 * Decodes the fixed-size little-endian geometry records into the lists of BoardGeometry and
 * answers queries on the loaded board. Each reader checks every index against the list it points
 * into and throws DataIndexError at the first bad one. Because of this, frag types and the point
 * count must be read before frags, and frags before connects. The queries index without bounds
 * checks and depend on those load-time checks.
 */
#include "game/board_geometry.h"

#include <algorithm>

#include "game/data_error.h"

namespace gw {

namespace {

// Low byte first: the bytes 0x34, 0x12 give 0x1234.
uint16_t U16(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// The same two bytes read as signed, so 0xFFFF gives -1.
int16_t I16(std::span<const uint8_t> b, std::size_t at) { return static_cast<int16_t>(U16(b, at)); }

// Integer division drops any trailing partial record.
std::size_t RecordCount(std::span<const uint8_t> bytes, std::size_t size) { return bytes.size() / size; }

std::span<const uint8_t> Record(std::span<const uint8_t> bytes, std::size_t i, std::size_t size) {
    return bytes.subspan(i * size, size);
}

// A length-prefixed name of at most 32 characters in a 33-byte field.
std::string ReadShortString(std::span<const uint8_t> field, const std::string& fileName) {
    // The first byte is the length and the characters follow it, so a length of 5 reads bytes 1 to
    // 5. Anything over 32 is refused.
    const std::size_t length = field[0];
    if (length > kMaxTypeName) {
        throw DataIndexError(fileName, "name length", static_cast<long long>(length));
    }
    return std::string(field.begin() + 1, field.begin() + 1 + static_cast<std::ptrdiff_t>(length));
}

}  // namespace

// The type's left slot picks a vertex of the frag, which in turn indexes the shared point list.
int BoardGeometry::RefX(int frag) const {
    const Frag& f = frags[static_cast<std::size_t>(frag)];
    return points[static_cast<std::size_t>(f.points[fragTypes[static_cast<std::size_t>(f.type)].leftSlot])].x;
}

int BoardGeometry::RefY(int frag) const {
    const Frag& f = frags[static_cast<std::size_t>(frag)];
    return points[static_cast<std::size_t>(f.points[fragTypes[static_cast<std::size_t>(f.type)].topSlot])].y;
}

// For each edge from a to b, a negative cross product puts the point outside that edge. Example,
// the square (0,0) (10,0) (10,10) (0,10): for its first edge, (5,5) gives 5*10 - 5*0 = 50 and
// passes, while (5,-1) gives -1*10 - 5*0 = -10 and is outside. Products are taken in 64 bits so
// large coordinates cannot overflow.
bool BoardGeometry::Contains(int frag, int px, int py) const {
    const Frag& f = frags[static_cast<std::size_t>(frag)];
    const int n = fragTypes[static_cast<std::size_t>(f.type)].vertexCount;
    for (int i = 0; i < n; ++i) {
        const BoardPoint& a = points[static_cast<std::size_t>(f.points[i])];
        const BoardPoint& b = points[static_cast<std::size_t>(f.points[(i + 1) % n])];
        const int64_t cross = int64_t{py - a.y} * (b.x - a.x) - int64_t{px - a.x} * (b.y - a.y);
        if (cross < 0) {
            return false;
        }
    }
    return true;
}

// A linear search; when names repeat, the first one wins.
int BoardGeometry::SimpleTypeByName(const std::string& name) const {
    for (std::size_t i = 0; i < simpleTypes.size(); ++i) {
        if (simpleTypes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int BoardGeometry::PieceTypeByName(const std::string& name) const {
    for (std::size_t i = 0; i < pieceTypes.size(); ++i) {
        if (pieceTypes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Replaces any complex types already listed. Each type's image is its own name, and its single
// cell has frag 0 and no connected borders.
void BoardGeometry::RebuildPieceTypesFromSimple() {
    pieceTypes.clear();
    for (std::size_t i = 0; i < simpleTypes.size(); ++i) {
        PieceType t;
        t.name = simpleTypes[i].name;
        t.nextRotateName = simpleTypes[i].nextRotateName;
        t.image = simpleTypes[i].name;
        t.cells.push_back(PieceCell{static_cast<int>(i), 0, {}});
        pieceTypes.push_back(std::move(t));
    }
}

std::vector<FragType> ReadFragTypes(std::span<const uint8_t> bytes, const std::string& fileName) {
    std::vector<FragType> result;
    for (std::size_t i = 0; i < RecordCount(bytes, kFragTypeRecord); ++i) {
        const auto r = Record(bytes, i, kFragTypeRecord);
        // Only byte 0 (vertex count) and bytes 42 and 43 (left and top slot) are read from the
        // 78-byte record.
        FragType t{r[0], r[42], r[43]};
        if (t.vertexCount < 1 || t.vertexCount > kMaxFragVertices) {
            throw DataIndexError(fileName, "vertex count", t.vertexCount);
        }
        // RefX and RefY read these slots, so each must name one of the frag's own vertices.
        if (t.leftSlot >= t.vertexCount || t.topSlot >= t.vertexCount) {
            throw DataIndexError(fileName, "reference slot", std::max(t.leftSlot, t.topSlot));
        }
        result.push_back(t);
    }
    return result;
}

std::vector<BoardPoint> ReadPoints(std::span<const uint8_t> bytes) {
    std::vector<BoardPoint> result;
    for (std::size_t i = 0; i < RecordCount(bytes, kPointRecord); ++i) {
        const auto r = Record(bytes, i, kPointRecord);
        result.push_back(BoardPoint{I16(r, 0), I16(r, 2)});
    }
    return result;
}

std::vector<Frag> ReadFrags(std::span<const uint8_t> bytes, const std::string& fileName,
                            const std::vector<FragType>& types, std::size_t pointCount) {
    std::vector<Frag> result;
    for (std::size_t i = 0; i < RecordCount(bytes, kFragRecord); ++i) {
        const auto r = Record(bytes, i, kFragRecord);
        Frag f;
        f.type = r[0];
        if (static_cast<std::size_t>(f.type) >= types.size()) {
            throw DataIndexError(fileName, "frag type", f.type);
        }
        // All ten point slots are read, but only the first vertexCount are checked, and only those
        // are used by the queries.
        for (int v = 0; v < kMaxFragVertices; ++v) {
            f.points[v] = U16(r, 2 + 2 * static_cast<std::size_t>(v));
        }
        for (int v = 0; v < types[static_cast<std::size_t>(f.type)].vertexCount; ++v) {
            if (static_cast<std::size_t>(f.points[v]) >= pointCount) {
                throw DataIndexError(fileName, "point index", f.points[v]);
            }
        }
        result.push_back(f);
    }
    return result;
}

std::vector<Connect> ReadConnects(std::span<const uint8_t> bytes, const std::string& fileName,
                                  std::size_t fragCount) {
    std::vector<Connect> result;
    for (std::size_t i = 0; i < RecordCount(bytes, kConnectRecord); ++i) {
        const auto r = Record(bytes, i, kConnectRecord);
        Connect c;
        // Each half is a signed 16-bit frag number followed by a border byte; bytes 3 and 7 are
        // not read.
        c.half[0] = ConnectHalf{I16(r, 0), r[2]};
        c.half[1] = ConnectHalf{I16(r, 4), r[6]};
        for (const ConnectHalf& h : c.half) {
            if (h.frag < 0 || static_cast<std::size_t>(h.frag) >= fragCount) {
                throw DataIndexError(fileName, "frag number", h.frag);
            }
            // Border numbers must lie in 1..9.
            if (h.border < 1 || h.border > 9) {
                throw DataIndexError(fileName, "border", h.border);
            }
        }
        result.push_back(c);
    }
    return result;
}

std::vector<SimplePieceType> ReadSimpleTypes(std::span<const uint8_t> bytes,
                                              const std::string& fileName) {
    std::vector<SimplePieceType> result;
    for (std::size_t i = 0; i < RecordCount(bytes, kSimpleTypeRecord); ++i) {
        const auto r = Record(bytes, i, kSimpleTypeRecord);
        // The name fills bytes 0 to 32 and the next-rotate name bytes 33 to 65; the rest of the
        // 126-byte record is not read.
        result.push_back(SimplePieceType{ReadShortString(r.subspan(0, 33), fileName),
                                          ReadShortString(r.subspan(33, 33), fileName)});
    }
    return result;
}

}  // namespace gw
