/*
 * Converts text of the form "(a,b,c)" to a Vect and measures the length of a vector.
 */
#include "fx/vect.h"

#include <cmath>

#include "core/game_error.h"
#include "core/xml_text.h"
#include "fx/number_text.h"

namespace gw {

bool TryStrToVect(const std::string& text, Vect& out, int* count) {
    const std::string s = Trim(text);
    // After trimming, only the outer parentheses are checked; "(1,2)" yields x 1 and y 2 with
    // count 2, and z stays 0.
    if (s.size() < 2 || s.front() != '(' || s.back() != ')') {
        return false;
    }
    Vect v;
    int n = 0;
    size_t start = 1;
    while (true) {
        const size_t comma = s.find(',', start);
        const size_t end = comma == std::string::npos ? s.size() - 1 : comma;
        float value = 0.0f;
        // The n == 3 test rejects a fourth component before it is written.
        if (n == 3 || !ParseFloatText(s.substr(start, end - start), value)) {
            return false;
        }
        v[n++] = value;
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // out and count are written only on success.
    out = v;
    if (count != nullptr) {
        *count = n;
    }
    return true;
}

Vect StrToVect(const std::string& text, int* count) {
    Vect v;
    if (!TryStrToVect(text, v, count)) {
        throw GameError("[StrToVect]: \"" + text + "\" string-to-vector convertation failed");
    }
    return v;
}

float VectLength(const Vect& v, int dim) {
    // A dim of 0 gives 0.
    float sum = 0.0f;
    for (int i = 0; i < dim; ++i) {
        sum += v[i] * v[i];
    }
    return std::sqrt(sum);
}

}  // namespace gw
