#pragma once

#include <vector>

#include "tools/gwdata/check_problems.h"
#include "tools/gwdata/level_check.h"
#include "tools/gwdata/shipped_geometry.h"

namespace gwdata {

// What the tutorial of scene 1 relies on in its first three levels: level 0 takes "13" at
// (382, 250) and then "134" at (382, 295) and has a layer 2; in level 1 layer 1 and then layer 2
// become active one after the other; level 2 has at least two layers.
void CheckSceneOneTutorial(const ShippedGeometry& geometry,
                           const std::vector<std::vector<CheckedLayer>>& levels,
                           CheckProblems& problems);

// Whether a one-cell piece of this signature may be put at the mouse point on the layers
// (only altitude-0 layers are active), following the board's connection rules; when it may,
// it is put there.
struct BoardProbe {
  const ShippedGeometry& geometry;
  const std::vector<CheckedLayer>& layers;
  std::vector<std::vector<std::pair<int, std::string>>> occupied;  // per layer: frag, signature

  BoardProbe(const ShippedGeometry& g, const std::vector<CheckedLayer>& l)
      : geometry(g), layers(l), occupied(l.size()) {}
  bool Put(ScreenPoint mouse, const std::string& signature);

private:
  bool Connects(size_t layer, int frag, const std::string& signature) const;
  const std::string* SignatureAt(size_t layer, int frag) const;
};

}  // namespace gwdata
