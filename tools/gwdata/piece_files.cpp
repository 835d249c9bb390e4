/*
 * Writes two data files from the four-cell catalogue. The first is an XML list of the types, with
 * one FishIn entry per cell giving its frag offset, its signature and the internal borders it
 * opens. The second is a tab-indented CRLF text file that groups each family's rotations under one
 * combination, with one stamp per rotation. Both files follow ComplexTypes order, and every cell
 * loop runs in BlockCell order.
 */
#include "tools/gwdata/piece_files.h"

#include <string>

#include "tools/gwdata/piece_catalog.h"
#include "tools/gwdata/xml_document.h"

namespace gwdata {
namespace {

// The position in SimpleTypes is the type number; the result is -1 when the name is not one of the
// sixteen.
int SimpleTypeNumber(const std::string& name) {
  const auto& types = SimpleTypes();
  for (size_t k = 0; k < types.size(); ++k) {
    if (types[k].name == name) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

// Lattice offsets (along u, along v) of each block cell from the left cell.
constexpr int kCellOffsetU[4] = {1, 0, 1, 0};
// These pairs agree cell by cell with BlockFragOffsets: top (1, 0), left (0, 0), right (1, 1),
// bottom (0, 1).
constexpr int kCellOffsetV[4] = {0, 0, 1, 1};

}  // namespace

DataEntry ComplexTypesFile() {
  XmlDocument doc("ComplexFishkaTypes");
  const auto offsets = BlockFragOffsets();
  for (const FourCellType& type : ComplexTypes()) {
    gw::XmlTag* tag = AddTag(doc.Root(), "FishkaType",
                                 {{"Name", type.name},
                                  {"NextRotateName", type.nextRotateName},
                                  {"Width", "2"},
                                  {"Height", "2"},
                                  {"Image", type.name}});
    for (int cell = 0; cell < 4; ++cell) {
      const std::string& signature = type.cells[static_cast<size_t>(cell)];
      AddTag(*tag, "FishIn",
             {{"Frag", std::to_string(offsets[static_cast<size_t>(cell)])},
              {"Type", signature},
              {"ConnectedBorders", ConnectedBorders(cell, signature)}});
    }
  }
  return {"ComplexFishkaTypes.xml", doc.Bytes()};
}

DataEntry FishCombinationsFile() {
  std::string text;
  std::string family;
  for (const FourCellType& type : ComplexTypes()) {
    // Rotations of one family share a combination; each rotation is one stamp.
    if (type.family != family) {
      family = type.family;
      text += "<FishkaCombination>\r\n";
    }
    text += "\t<Stamp>\r\n";
    for (int cell = 0; cell < 4; ++cell) {
      text += "\t\t<FishkaInStamp x=\"" + std::to_string(kCellOffsetU[cell]) + "\" y=\"" +
              std::to_string(kCellOffsetV[cell]) + "\" type=\"" +
              std::to_string(SimpleTypeNumber(type.cells[static_cast<size_t>(cell)])) + "\"/>\r\n";
    }
    text += "\t</Stamp>\r\n";
  }
  return {"FishCombinations.dat", TextBytes(text)};
}

}  // namespace gwdata
