#pragma once

#include <string>

namespace gw {

// One component of a periodic function:
//   g1*sin(a1*s + [g3*sin(a3*s + b3)] + b1) [* sin(a2*s + b2)] + c, s in seconds.
// The bracketed parts take part only when their flag is set.
struct PeriodicComponent {
    bool Inner = false;    // the nested sine inside the first argument
    bool Product = false;  // the second sine factor
    float g1 = 0.0f, a1 = 0.0f, b1 = 0.0f;
    float a2 = 0.0f, b2 = 0.0f;
    float g3 = 0.0f, a3 = 0.0f, b3 = 0.0f;
    float c = 0.0f;
};

// Parses a component such as "5*sin(2*t)", "cos(t+1)*sin(3*t)+5" or "2*sin(t+0.5*cos(4*t))".
// Spaces are ignored and letters may be of either case; "cos" becomes "sin" with a quarter turn
// added to its phase. Throws on mismatched brackets or a sine argument that is not a*t+b.
PeriodicComponent ParsePeriodicExpression(const std::string& expression);

}  // namespace gw
