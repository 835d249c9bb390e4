/*
 * Turns the light name from a scene file into a SceneLight preset. Day fills in the values that
 * all daytime lights share and takes the ones that differ; each other preset starts from Day and
 * overrides fields. Any field that is not set keeps the default from the struct. LightNamed picks
 * the preset and throws for any name it does not know.
 */
#include "tools/gwdata/pictures/scene_light.h"

#include <stdexcept>

namespace gwdata {
namespace {

// The sea tint is set, but seaTintAlpha keeps its default of 0, so a plain Day light leaves the
// sea unveiled. It also keeps 9 clouds, 10 gulls and a sun radius of 16.
SceneLight Day(Rgb top, Rgb horizon, double sunX, double sunY, Rgb cloudBottom, double sunPath) {
  SceneLight l;
  l.skyTop = top;
  l.skyHorizon = horizon;
  l.sunX = sunX;
  l.sunY = sunY;
  l.sun = Hex(0xFFF6DC);
  l.cloudTop = Hex(0xFFFDF8);
  l.cloudBottom = cloudBottom;
  l.seaTint = palette::kSea;
  l.sunPath = sunPath;
  return l;
}

SceneLight Dawn() {
  SceneLight l = Day(Hex(0x9CC2E4), Hex(0xFFD9B0), 0.065, 58, Hex(0xF6C9B6), 0.55);
  l.cloudTop = Hex(0xFFF4E6);
  l.sunRadius = 17;
  return l;
}

SceneLight Golden() {
  SceneLight l = Day(Hex(0x7E9CC8), Hex(0xFFC987), 0.88, 50, Hex(0xE9A27A), 0.6);
  l.cloudTop = Hex(0xFFE6C0);
  l.sun = Hex(0xFFE08A);
  l.sunRadius = 19;
  l.seaTint = Hex(0xF2A65A);
  l.seaTintAlpha = 0.16;
  return l;
}

SceneLight Festival() {
  SceneLight l = Day(Hex(0x0C1634), Hex(0x2E4272), 0.8, 30, Hex(0x2A3658), 0.3);
  // The sun fields are reused for the moon. The sky's glow and disc are drawn the same way, only
  // smaller and weaker.
  l.sun = Hex(0xF4F1DE);  // the moon
  l.sunRadius = 11;
  l.glow = 0.35;
  l.cloudTop = Hex(0x46557E);
  l.cloudAlpha = 0.55;
  l.clouds = 5;
  l.seaTint = Hex(0x08122C);
  l.seaTintAlpha = 0.6;
  l.landShade = 0.42;
  l.haze = 0.6;
  l.gulls = 0;
  l.stars = true;
  return l;
}

SceneLight Storm() {
  SceneLight l = Day(Hex(0x4A535C), Hex(0x98A29E), 0.5, 40, Hex(0x4F585F), 0);
  // With glow and sunRadius both at 0, DrawSkyOf skips both the glow and the disc. A sunPath of 0
  // makes DrawSunPath return at once.
  l.glow = 0;
  l.sunRadius = 0;
  l.cloudTop = Hex(0x7C858A);
  l.cloudAlpha = 0.95;
  l.clouds = 16;
  l.cloudSize = 2.2;
  l.seaTint = Hex(0x3C5A50);
  l.seaTintAlpha = 0.45;
  l.landShade = 0.22;
  l.haze = 0.45;
  l.gulls = 2;
  l.rain = true;
  return l;
}

SceneLight Clearing() {
  SceneLight l = Day(Hex(0x5F9ED8), Hex(0xE2EEEA), 0.3, 34, Hex(0xB9C3CC), 0.3);
  l.clouds = 12;
  l.cloudSize = 1.4;
  l.seaTint = Hex(0x2E8A8C);
  l.seaTintAlpha = 0.12;
  l.rainbow = true;
  return l;
}

}  // namespace

// Names are compared exactly, so case matters. Morning, midday and afternoon are plain Day calls,
// with no further overrides.
SceneLight LightNamed(const std::string& name) {
  if (name == "dawn") return Dawn();
  if (name == "morning") return Day(Hex(0x7FB8E6), Hex(0xEAF2EE), 0.2, 40, Hex(0xE6ECF2), 0.3);
  if (name == "midday") return Day(Hex(0x4FA3E6), Hex(0xD4ECF6), 0.5, 20, Hex(0xE9F0F6), 0.15);
  if (name == "afternoon") return Day(Hex(0x68A4DA), Hex(0xF2E8CE), 0.72, 34, Hex(0xEEDCC4), 0.3);
  if (name == "golden") return Golden();
  if (name == "festival") return Festival();
  if (name == "storm") return Storm();
  if (name == "clearing") return Clearing();
  throw std::runtime_error("unknown scene light \"" + name + "\"");
}

}  // namespace gwdata
