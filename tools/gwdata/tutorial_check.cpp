/*
 * Checks that the first three levels of scene 1 have what their tutorial needs, replaying two
 * piece placements on level 0 with a BoardProbe. BoardProbe keeps, for each layer, the frags
 * already taken and their signatures. Put takes the first active layer whose free frag under the
 * mouse accepts the signature and records the piece there. Later Put calls therefore see the
 * earlier pieces.
 */
#include "tools/gwdata/tutorial_check.h"

#include <algorithm>

#include "tools/gwdata/scene_plan.h"

namespace gwdata {
namespace {

// A signature is a string of border digits, and a piece opens each border whose digit appears:
// "134" opens borders 1, 3 and 4.
bool Opens(const std::string& signature, int border) {
  return signature.find(static_cast<char>('0' + border)) != std::string::npos;
}

}  // namespace

const std::string* BoardProbe::SignatureAt(size_t layer, int frag) const {
  for (const auto& [f, signature] : occupied[layer]) {
    if (f == frag) {
      return &signature;
    }
  }
  return nullptr;
}

// For each connection touching the frag, the signature is rejected if it opens a border leading
// out of the layer, or if its opening differs from an occupied neighbour's on the matching border.
// Every opened digit must also be a border the frag has, except that "0" skips this last test.
bool BoardProbe::Connects(size_t layer, int frag, const std::string& signature) const {
  const std::vector<int>& frags = layers[layer].frags;
  std::string borders;
  for (const ShippedGeometry::Connect& c : geometry.connects) {
    for (int h = 0; h < 2; ++h) {
      if (c.frag[h] != frag) {
        continue;
      }
      borders += static_cast<char>('0' + c.border[h]);
      const int other = c.frag[1 - h];
      const std::string* there = SignatureAt(layer, other);
      const bool inLayer = std::find(frags.begin(), frags.end(), other) != frags.end();
      if (!inLayer && Opens(signature, c.border[h])) {
        return false;
      }
      if (there && Opens(signature, c.border[h]) != Opens(*there, c.border[1 - h])) {
        return false;
      }
    }
  }
  return signature == "0" ||
         std::all_of(signature.begin(), signature.end(),
                     [&](char d) { return borders.find(d) != std::string::npos; });
}

bool BoardProbe::Put(ScreenPoint mouse, const std::string& signature) {
  for (size_t l = 0; l < layers.size(); ++l) {
    // Layers at any other altitude are not active yet and are skipped.
    if (layers[l].altitude != 0) {
      continue;
    }
    const int frag = geometry.FindFragAt({mouse.x, mouse.y}, layers[l].frags);
    if (frag < 0 || SignatureAt(l, frag) || !Connects(l, frag, signature)) {
      continue;
    }
    occupied[l].push_back({frag, signature});
    return true;
  }
  return false;
}

void CheckSceneOneTutorial(const ShippedGeometry& geometry,
                           const std::vector<std::vector<CheckedLayer>>& levels,
                           CheckProblems& problems) {
  const std::string scene = "Scene1.xml";
  if (levels.size() < 3) {
    problems.Add(scene, "the tutorial needs three levels");
    return;
  }
  if (levels[0].size() < 3) {
    problems.Add(scene, "level 0 needs a layer 2 for the tutorial's bonus");
  } else {
    BoardProbe probe(geometry, levels[0]);
    // The second Put is checked against the first piece already on the board, so the order
    // matters.
    if (!probe.Put({382, 250}, "13") || !probe.Put({382, 295}, "134")) {
      problems.Add(scene, "level 0 must take \"13\" at (382, 250) and then \"134\" at (382, 295)");
    }
  }
  const auto& second = levels[1];
  if (second.size() < 3 || second[1].altitude <= 0 || second[2].altitude <= second[1].altitude) {
    problems.Add(scene, "level 1 needs layers 1 and 2 that become active one after the other");
  }
  if (levels[2].size() < 2) {
    problems.Add(scene, "level 2 needs at least two layers");
  }
}

}  // namespace gwdata
