/*
 * Parses one text component of a sine expression into PeriodicComponent fields. The text is
 * lowercased and stripped of spaces, then read left to right: a coefficient g1, the first sin or
 * cos with its bracketed argument (which may hold one nested sine), an optional second sine factor
 * that follows directly, and a trailing constant. Every cos is stored as sin with a quarter turn
 * added to its phase, and every argument must reduce to a*t+b.
 */
#include "fx/periodic_expression.h"

#include <numbers>

#include "core/game_error.h"
#include "fx/number_text.h"

namespace gw {
namespace {

// cos(x) equals sin(x + pi/2).
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;

// Position of the first "sin" or "cos" at or after `from`, npos when none.
size_t FindSine(const std::string& s, size_t from = 0) {
    const size_t sinPos = s.find("sin", from);
    const size_t cosPos = s.find("cos", from);
    // npos is the largest size_t, so the smaller position is the one that was found.
    return sinPos < cosPos ? sinPos : cosPos;
}

// A coefficient: empty means 1, a lone sign means +1 or -1, a trailing "*" is ignored.
bool ParseCoefficient(std::string text, float& out) {
    // "3*" reads as 3, "" and "+" as 1, and "-" as -1.
    if (!text.empty() && text.back() == '*') {
        text.pop_back();
    }
    if (text.empty() || text == "+") {
        out = 1.0f;
        return true;
    }
    if (text == "-") {
        out = -1.0f;
        return true;
    }
    return ParseFloatText(text, out);
}

struct LinearTerm {
    float a = 0.0f;
    float b = 0.0f;
};

// Splits "a*t+b" into signed terms; each term with a t adds to a, the others to b.
LinearTerm ParseLinear(const std::string& text) {
    const auto fail = [&]() -> LinearTerm { throw GameError("Invalid sine argument \"" + text + "\""); };
    if (text.empty()) {
        fail();
    }
    LinearTerm term;
    size_t start = 0;
    // A '+' or '-' starts a new term unless it follows '*' (as in 2*-t) or 'e' (as in 1e-3). The
    // first character never splits, so a leading sign stays with its term. "2*t-0.5" gives pieces
    // "2*t" and "-0.5", so a = 2 and b = -0.5; "t+t" gives a = 2.
    while (start < text.size()) {
        size_t end = start + 1;
        while (end < text.size() && !((text[end] == '+' || text[end] == '-') && text[end - 1] != '*' &&
                                      text[end - 1] != 'e')) {
            ++end;
        }
        std::string piece = text.substr(start, end - start);
        const size_t t = piece.find('t');
        float value = 0.0f;
        // The t and one '*' beside it are removed, leaving a coefficient: "-t" leaves "-" for -1,
        // and "t*3" leaves "3".
        if (t != std::string::npos) {
            piece.erase(t, 1);
            if (t < piece.size() && piece[t] == '*') {
                piece.erase(t, 1);
            } else if (t > 0 && piece[t - 1] == '*') {
                piece.erase(t - 1, 1);
            }
            if (!ParseCoefficient(piece, value)) {
                fail();
            }
            term.a += value;
        } else {
            if (!ParseFloatText(piece, value)) {
                fail();
            }
            term.b += value;
        }
        start = end;
    }
    return term;
}

// A sine factor starting at `pos` ("sin(" or "cos("): its argument as a linear term, the extra
// phase of "cos" included; `after` receives the position after the closing bracket.
struct Factor {
    std::string argument;
    float phase = 0.0f;
    size_t after = 0;
};

Factor ReadFactor(const std::string& s, size_t pos, const std::string& expression) {
    Factor f;
    f.phase = s.compare(pos, 3, "cos") == 0 ? kQuarterTurn : 0.0f;
    const size_t open = pos + 3;
    if (open >= s.size() || s[open] != '(') {
        throw GameError("Open bracket not found in expression \"" + expression + "\"");
    }
    // Counting depth from the opening bracket keeps a nested sine's brackets inside the argument;
    // the outer brackets are excluded.
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        depth += s[i] == '(' ? 1 : (s[i] == ')' ? -1 : 0);
        if (depth == 0) {
            f.argument = s.substr(open + 1, i - open - 1);
            f.after = i + 1;
            return f;
        }
    }
    throw GameError("Mismatching brackets in expression \"" + expression + "\"");
}

// Takes the nested "g3*sin(a3*t+b3)" out of the first argument, leaving its linear part.
std::string TakeInnerSine(const std::string& argument, PeriodicComponent& out, const std::string& expression) {
    const size_t pos = FindSine(argument);
    if (pos == std::string::npos) {
        return argument;
    }
    // g3 is the text from the last sign before the nested sine, sign included. For
    // "t+0.5*cos(4*t)" the sine is at 6 and the sign at 1, so "+0.5*" gives g3 = 0.5, with a3 = 4
    // and b3 = pi/2, and "t" is left for a1 = 1. Only the first nested sine is taken.
    const size_t sign = argument.find_last_of("+-", pos == 0 ? 0 : pos - 1);
    const size_t g3Start = (pos == 0 || sign == std::string::npos) ? 0 : sign;
    const Factor inner = ReadFactor(argument, pos, expression);
    const LinearTerm term = ParseLinear(inner.argument);
    if (!ParseCoefficient(argument.substr(g3Start, pos - g3Start), out.g3)) {
        throw GameError("Invalid sine argument \"" + argument + "\"");
    }
    out.Inner = true;
    out.a3 = term.a;
    out.b3 = term.b + inner.phase;
    return argument.substr(0, g3Start) + argument.substr(inner.after);
}

std::string Normalize(const std::string& expression) {
    std::string s;
    for (char ch : LowerText(expression)) {
        // Only spaces are removed; tabs stay.
        if (ch != ' ') {
            s += ch;
        }
    }
    return s;
}

}  // namespace

PeriodicComponent ParsePeriodicExpression(const std::string& expression) {
    const std::string s = Normalize(expression);
    PeriodicComponent out;
    const size_t first = FindSine(s);
    // Without a sine, the whole text is read as the constant c.
    if (first == std::string::npos) {
        ParseFloatText(s, out.c);
        return out;
    }
    if (!ParseCoefficient(s.substr(0, first), out.g1)) {
        throw GameError("Invalid sine argument \"" + s.substr(0, first) + "\"");
    }
    const Factor f1 = ReadFactor(s, first, expression);
    const LinearTerm linear = ParseLinear(TakeInnerSine(f1.argument, out, expression));
    out.a1 = linear.a;
    out.b1 = linear.b + f1.phase;

    std::string rest = s.substr(f1.after);
    const size_t second = FindSine(rest);
    // The second factor counts only when nothing but '*' separates it from the first. For
    // "cos(t+1)*sin(3*t)+5" the rest is "*sin(3*t)+5", so it is a product and "+5" remains for c.
    // In "sin(t)+sin(2*t)" the '+' rules that out, and the rest goes to the constant check.
    if (second != std::string::npos && rest.find_first_not_of('*') == second) {
        const Factor f2 = ReadFactor(rest, second, expression);
        const LinearTerm term = ParseLinear(f2.argument);
        out.Product = true;
        out.a2 = term.a;
        out.b2 = term.b + f2.phase;
        rest = rest.substr(f2.after);
    }
    if (!rest.empty() && !ParseFloatText(rest, out.c)) {
        throw GameError("Invalid sine argument \"" + rest + "\"");
    }
    return out;
}

}  // namespace gw
