#pragma once

#include <cstdint>
#include <string>

namespace gwdata {

struct Rgb8 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
};

// How a colour looks to a person without green-sensitive cones (deuteranopia, full strength):
// the Machado, Oliveira and Fernandes (2009) matrix applied in linear light.
Rgb8 SeenWithDeuteranopia(Rgb8 colour);

// Writes `out` as `in` looks with deuteranopia, for checking that the game's colours still
// tell apart (gwdata deuteranopia IN.png OUT.png). Throws std::runtime_error.
void WriteDeuteranopiaView(const std::string& in, const std::string& out);

}  // namespace gwdata
