/*
 * Checks the shipped piece catalogue and collects every problem in CheckProblems instead of
 * stopping at the first. One-cell types from ShippedGeometry are checked for signature form,
 * rotation successor, five pictures and the fixed entries at indexes 6 and 13. Each four-cell type
 * in ComplexFishkaTypes.xml is then checked for a name of its own, its pictures, its four cells,
 * the channels between them and its rotation successor. CheckCatalogue runs the two in that order
 * and returns the set of type names, which starts from the one-cell names.
 */
#include "tools/gwdata/catalogue_check.h"

#include <array>
#include <map>

#include "core/xml_parser.h"
#include "tools/gwdata/piece_catalog.h"

namespace gwdata {
namespace {

constexpr const char* kComplexFile = "ComplexFishkaTypes.xml";

void CheckPictures(const ContentIndex& content, const std::string& image, const std::string& file,
                   CheckProblems& problems) {
  // Each piece image needs five files: the plain picture and the _1, _2, _1s and _2s variants.
  for (const char* suffix : {".png", "_1.png", "_2.png", "_1s.png", "_2s.png"}) {
    if (!content.HasPicture(image + suffix)) {
      problems.Add(file, "the piece picture " + image + suffix + " is missing");
    }
  }
}

void CheckSimpleTypes(const ContentIndex& content, const ShippedGeometry& g, CheckProblems& problems) {
  const std::string file = "Romb_FishkasTypes.dat";
  for (size_t k = 0; k < g.simpleTypes.size(); ++k) {
    const std::string& name = g.simpleTypes[k];
    if (!IsSignature(name)) {
      problems.Add(file, "type " + std::to_string(k) + " \"" + name + "\" is not a border signature");
    } else if (g.simpleNextRotate[k] != TurnSignature(name)) {
      problems.Add(file, "type \"" + name + "\" turns into \"" + g.simpleNextRotate[k] +
                             "\" instead of \"" + TurnSignature(name) + "\"");
    }
    // Pictures are checked even for a type whose name failed the signature check.
    CheckPictures(content, name, file, problems);
  }
  // The tutorial hands out types 6 and 13 and expects these two signatures.
  const std::array<std::pair<size_t, const char*>, 2> tutorial = {{{6, "13"}, {13, "134"}}};
  for (const auto& [number, name] : tutorial) {
    // The size test turns a list too short to hold the entry into a report instead of a read past
    // its end.
    if (number >= g.simpleTypes.size() || g.simpleTypes[number] != name) {
      problems.Add(file, "type " + std::to_string(number) + " must be \"" + name + "\"");
    }
  }
}

struct ParsedBlock {
  std::string next;
  std::array<std::string, 4> cells;
};

ParsedBlock ParseBlock(const gw::XmlTag& tag, const ShippedGeometry& g, CheckProblems& problems) {
  // An absent attribute reads as an empty string, so it fails the comparisons below just like a
  // wrong value.
  const auto attr = [&](const char* name) {
    const gw::XmlAttribute* a = tag.AttributeByName(name);
    return a ? a->Value : std::string();
  };
  const std::string name = attr("Name");
  ParsedBlock block{attr("NextRotateName"), {}};
  if (tag.TagCount() != 4) {
    problems.Add(kComplexFile, name + ": a four-cell type needs four cells, not " + std::to_string(tag.TagCount()));
    // A block with the wrong cell count comes back with four empty cells. These pass the channel
    // check and still take part in the rotation check.
    return block;
  }
  const auto offsets = BlockFragOffsets();
  for (int k = 0; k < 4; ++k) {
    const gw::XmlTag* cell = tag.GetTag(k);
    const auto value = [&](const char* n) {
      const gw::XmlAttribute* a = cell->AttributeByName(n);
      return a ? a->Value : std::string();
    };
    const std::string where = name + " cell " + std::to_string(k + 1);
    const std::string type = value("Type");
    // The type is stored even when invalid, so the rotation check compares what the file says.
    block.cells[static_cast<size_t>(k)] = type;
    if (cell->Name != "FishIn" || g.SimpleTypeNumber(type) < 0) {
      problems.Add(kComplexFile, where + ": \"" + type + "\" is not a one-cell type");
    }
    // The offset is compared as text, so "04" would not match 4.
    if (value("Frag") != std::to_string(offsets[static_cast<size_t>(k)])) {
      problems.Add(kComplexFile, where + ": frag offset must be " + std::to_string(offsets[static_cast<size_t>(k)]));
    }
    if (value("ConnectedBorders") != ConnectedBorders(k, type)) {
      problems.Add(kComplexFile, where + ": connected borders must be \"" + ConnectedBorders(k, type) + "\"");
    }
  }
  return block;
}

// Partners must open toward each other, or the block's own channels would end in a wall.
void CheckInnerChannels(const std::string& name, const std::array<std::string, 4>& cells,
                        CheckProblems& problems) {
  struct Pair { int a; char borderA; int b; char borderB; };
  // Each entry names two cells and the border digit on each that faces the other. A left cell
  // "13", open on '1', beside a top cell "2" with no '3' is reported.
  constexpr Pair kPairs[4] = {{kBlockLeft, '1', kBlockTop, '3'}, {kBlockTop, '2', kBlockRight, '4'},
                              {kBlockLeft, '2', kBlockBottom, '4'}, {kBlockBottom, '1', kBlockRight, '3'}};
  for (const Pair& p : kPairs) {
    const bool openA = cells[static_cast<size_t>(p.a)].find(p.borderA) != std::string::npos;
    const bool openB = cells[static_cast<size_t>(p.b)].find(p.borderB) != std::string::npos;
    // Each mismatched pair adds its own report, so one block can get up to four.
    if (openA != openB) {
      problems.Add(kComplexFile, name + ": a channel between two of its cells is open on one side only");
    }
  }
}

void CheckComplexTypes(const ContentIndex& content, const ShippedGeometry& g,
                       std::set<std::string>& names, CheckProblems& problems) {
  gw::XmlParser parser;
  parser.LoadFromText(content.Text(kComplexFile));
  const gw::XmlTag* root = parser.GetTag(0);
  // Without that root tag nothing in the file is checked, and only this one problem is added.
  if (!root || root->Name != "ComplexFishkaTypes") {
    problems.Add(kComplexFile, "missing, or its root tag is not ComplexFishkaTypes");
    return;
  }
  std::map<std::string, ParsedBlock> blocks;
  for (int k = 0; k < root->TagCount(); ++k) {
    const gw::XmlTag* tag = root->GetTag(k);
    const gw::XmlAttribute* name = tag->AttributeByName("Name");
    // `names` already holds the one-cell names, so insert fails both for a repeated four-cell name
    // and for one that reuses a one-cell name; such a tag is skipped.
    if (tag->Name != "FishkaType" || !name || name->Value.empty() || !names.insert(name->Value).second) {
      problems.Add(kComplexFile, "type " + std::to_string(k) + " has no name of its own");
      continue;
    }
    const gw::XmlAttribute* image = tag->AttributeByName("Image");
    // Pictures follow the Image attribute when present, otherwise the type's name.
    CheckPictures(content, image ? image->Value : name->Value, kComplexFile, problems);
    blocks[name->Value] = ParseBlock(*tag, g, problems);
    CheckInnerChannels(name->Value, blocks[name->Value].cells, problems);
  }
  // This runs after all blocks are read, so a type may turn into one defined later in the file.
  for (const auto& [name, block] : blocks) {
    const auto next = blocks.find(block.next);
    if (next == blocks.end()) {
      problems.Add(kComplexFile, name + ": it turns into the unknown type \"" + block.next + "\"");
    } else if (next->second.cells != TurnBlock(block.cells)) {
      problems.Add(kComplexFile, name + ": \"" + block.next + "\" is not this block turned clockwise");
    }
  }
}

}  // namespace

// Only "0" may contain a zero. Any other signature is one to four digits from 1 to 4 in strictly
// rising order, so "134" passes while "31", "11" and "" fail.
bool IsSignature(const std::string& name) {
  if (name == "0") {
    return true;
  }
  if (name.empty() || name.size() > 4) {
    return false;
  }
  char previous = '0';
  for (char c : name) {
    // Starting `previous` at '0' rejects a leading '0'; c <= previous rejects repeats and falling
    // order.
    if (c <= previous || c > '4') {
      return false;
    }
    previous = c;
  }
  return true;
}

std::set<std::string> CheckCatalogue(const ContentIndex& content, const ShippedGeometry& geometry,
                                     CheckProblems& problems) {
  CheckSimpleTypes(content, geometry, problems);
  std::set<std::string> names(geometry.simpleTypes.begin(), geometry.simpleTypes.end());
  CheckComplexTypes(content, geometry, names, problems);
  return names;
}

}  // namespace gwdata
