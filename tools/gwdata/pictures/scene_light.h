#pragma once

#include <string>

#include "tools/gwdata/pictures/style.h"

namespace gwdata {

// The light of a scene's panorama: one town through one day and a night. The sky, the clouds
// and the sea's tint carry the time of day; the buildings keep their palette.
struct SceneLight {
  Rgb skyTop;
  Rgb skyHorizon;
  double sunX = 0.1;  // share of the panorama width
  double sunY = 50;
  double sunRadius = 16;
  Rgb sun;
  double glow = 0.9;   // strength of the glow round the sun (or moon)
  Rgb cloudTop;
  Rgb cloudBottom;
  double cloudAlpha = 0.85;
  int clouds = 9;
  double cloudSize = 1;
  Rgb seaTint;
  double seaTintAlpha = 0;  // over the sea
  double landShade = 0;     // a veil of seaTint over everything but the sky's lights
  double haze = 0.12;       // the far shore fading into the horizon's colour
  double sunPath = 0.5;     // the glitter path on the water below the sun
  int gulls = 10;
  bool stars = false;
  bool rain = false;
  bool rainbow = false;
};

// The light named in a scene file: dawn, morning, midday, afternoon, golden, festival, storm or
// clearing. Throws std::runtime_error for any other name.
SceneLight LightNamed(const std::string& name);

}  // namespace gwdata
