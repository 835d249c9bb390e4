#pragma once

#include <string>

namespace gw {

// A 1- to 3-component value of the effects (position, colour level, alpha, scale...). Only the
// first Dim components of its owner are meaningful; the rest stay 0.
struct Vect {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    bool operator==(const Vect&) const = default;
};

inline Vect operator+(Vect a, const Vect& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vect operator-(Vect a, const Vect& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vect operator*(Vect a, float k) { return {a.x * k, a.y * k, a.z * k}; }

// Parses "(x)", "(x,y)" or "(x,y,z)"; anything else throws with the vector conversion message.
// `count` receives the number of components read.
Vect StrToVect(const std::string& text, int* count = nullptr);

// Same, but answers false instead of throwing.
bool TryStrToVect(const std::string& text, Vect& out, int* count = nullptr);

// Euclidean length over the first `dim` components.
float VectLength(const Vect& v, int dim);

}  // namespace gw
