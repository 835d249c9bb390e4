/*
 * Checks the function layer that morphs are built from. StrToVect reads vectors from text.
 * Periodic expressions are parsed into sine-product components, evaluated as values and as
 * derivatives, and set by parameter name or index. Parabolic and constant functions are also
 * covered, along with cloning and cross-class Assign. Each malformed input must throw GameError
 * with one exact message.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_error.h"
#include "fx/morph_func.h"
#include "fx/periodic_func.h"
#include "fx/vect.h"

namespace gw {
namespace {

// StrToVect takes one to three comma-separated numbers in parentheses, with spaces allowed around
// them, and fills missing components with zero. Empty input, no parentheses, empty or extra
// components, and non-numeric parts all throw, and the message quotes the input unchanged.
TEST(StrToVect, ReadsOneToThreeComponentsAndRejectsTheRest) {
    EXPECT_EQ(StrToVect("(10,20)"), (Vect{10, 20, 0}));
    EXPECT_EQ(StrToVect(" (1.5, -2 ,3) "), (Vect{1.5f, -2, 3}));
    EXPECT_EQ(StrToVect("(7)"), (Vect{7, 0, 0}));
    for (const char* bad : {"()", "(1,2,3,4)", "1,2", "(1,x)", "(1,,2)", ""}) {
        try {
            StrToVect(bad);
            ADD_FAILURE() << bad;
        } catch (const GameError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("[StrToVect]: \"") + bad + "\" string-to-vector convertation failed");
        }
    }
}

// One table row: the expression text, the time in seconds to evaluate it at, and the value
// computed independently with std math.
struct PeriodicCase {
    const char* expression;
    float seconds;
    float expected;
};

class PeriodicExpression : public testing::TestWithParam<PeriodicCase> {};


TEST_P(PeriodicExpression, EvaluatesLikeTheFormula) {
    const PeriodicCase& c = GetParam();
    PeriodicFunc f;
    f.Dim = 1;
    f.Components[0] = ParsePeriodicExpression(c.expression);
    // Evaluate takes milliseconds, so seconds are scaled and rounded: 0.785 s becomes 785 ms,
    // which makes 2*t equal 1.57. The false argument asks for the value; true asks for the
    // derivative, as the next test shows.
    EXPECT_NEAR(f.Evaluate(static_cast<uint32_t>(std::lround(c.seconds * 1000)), false).x, c.expected, 1e-3)
        << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PeriodicExpression,
    testing::Values(PeriodicCase{"5*sin(2*t)", 0.785f, 5.0f * std::sin(1.57f)},
                    PeriodicCase{"5 * SIN( 2*t )", 0.785f, 5.0f * std::sin(1.57f)},
                    PeriodicCase{"cos(t)", 0.5f, std::cos(0.5f)},
                    PeriodicCase{"-sin(t*3+1)+5", 0.25f, -std::sin(0.75f + 1.0f) + 5.0f},
                    PeriodicCase{"2*sin(t)*cos(2*t-1)", 0.3f, 2 * std::sin(0.3f) * std::cos(0.6f - 1.0f)},
                    PeriodicCase{"3*sin(2*t+0.5*cos(4*t+1)-2)", 0.2f, 3 * std::sin(0.4f + 0.5f * std::cos(0.8f + 1) - 2)},
                    PeriodicCase{"sin(4*sin(t)+t)", 0.7f, std::sin(4 * std::sin(0.7f) + 0.7f)},
                    PeriodicCase{"12.5", 3.0f, 12.5f},
                    PeriodicCase{"sin(t)-2.5", 1.0f, std::sin(1.0f) - 2.5f}));

TEST(PeriodicFunction, DerivativeMatchesDifferenceQuotient) {
    PeriodicFunc f;
    f.Dim = 1;
    // The value lambda rebuilds the result from the parsed fields g1, a1, b1, g3, a3, b3, a2, b2
    // and c using only sines. For the values to match, the cos(1.5*t) factor has to be held in a2
    // and b2.
    f.Components[0] = ParsePeriodicExpression("2*sin(3*t+0.5*sin(2*t+1)+0.2)*cos(1.5*t)+4");
    for (uint32_t t : {0u, 250u, 1300u}) {
        const float h = 0.001f;
        const float s = static_cast<float>(t) * 0.001f;
        auto value = [&](float seconds) {
            const PeriodicComponent& p = f.Components[0];
            return p.g1 * std::sin(p.a1 * seconds + p.g3 * std::sin(p.a3 * seconds + p.b3) + p.b1) *
                       std::sin(p.a2 * seconds + p.b2) + p.c;
        };
        // Central difference with h = 1 ms (0.001 s). The looser 2e-2 tolerance absorbs float
        // rounding in the quotient, while the value itself must match to 1e-4.
        const float numeric = (value(s + h) - value(s - h)) / (2 * h);
        EXPECT_NEAR(f.Evaluate(t, true).x, numeric, 2e-2) << t;
        EXPECT_NEAR(f.Evaluate(t, false).x, value(s), 1e-4) << t;
    }
}

TEST(PeriodicExpression, ReportsBracketAndArgumentErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"5*sin(2*t", "Mismatching brackets in expression \"5*sin(2*t\""},
        {"5*sin 2*t", "Open bracket not found in expression \"5*sin 2*t\""},
        {"sin(2*x+1)", "Invalid sine argument \"2*x+1\""},
        {"sin()", "Invalid sine argument \"\""},
    };
    for (const auto& [expression, message] : cases) {
        try {
            ParsePeriodicExpression(expression);
            ADD_FAILURE() << expression;
        } catch (const GameError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

// With Dim 2, only the first two components of the vector passed for c are stored, so the 5 is
// dropped and Components[2].c stays 0. Weight is set from the x of the vector. An unknown name or
// index throws, and the message names the function ("wave").
TEST(PeriodicFunction, ParametersSetPerComponent) {
    PeriodicFunc f;
    f.Dim = 2;
    f.Name = "wave";
    f.SetParamByName("c", Vect{3, 4, 5});
    EXPECT_EQ(f.Components[0].c, 3);
    EXPECT_EQ(f.Components[1].c, 4);
    EXPECT_EQ(f.Components[2].c, 0);
    f.SetParamByName("Weight", Vect{0.5f, 0, 0});
    EXPECT_EQ(f.Weight, 0.5f);
    try {
        f.GetParamIdx("g9");
        ADD_FAILURE();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "[TKelMorphFunc.GetParamIdx]: Invalid TKelPeriodicFunc function \"wave\" parameter \"g9\"");
    }
    try {
        f.SetParam(10, {});
        ADD_FAILURE();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "[TKelMorpFunc.SetParam]: Invalid TKelPeriodicFunc function \"wave\" parameter index 10");
    }
}

TEST(ParabolicFunction, AccelerationIsNotHalved) {
    ParabolicFunc f;
    f.StartVelocity = {100, 0, 0};
    f.Acceleration = {0, 50, 0};
    // At 2000 ms (2 s) the value is v*t + a*t*t with no one-half factor: (100*2, 50*4) =
    // (200,200). The derivative is v + 2*a*t, which gives y = 2*50*2 = 200.
    EXPECT_EQ(f.Evaluate(2000, false), (Vect{200, 200, 0}));
    EXPECT_EQ(f.Evaluate(2000, true), (Vect{100, 200, 0}));
}

// The clone keeps Name and Value and is marked Cloned. Evaluate returns Value unscaled, even
// though Weight is 2. A constant's derivative is the zero vector. Assign returns false when the
// source is a different function class.
TEST(MorphFunction, CloneCopiesFieldsAndAssignRefusesOtherClasses) {
    ConstantFunc c;
    c.Name = "k";
    c.Value = {1, 2, 3};
    c.Weight = 2;
    auto copy = c.Clone();
    EXPECT_TRUE(copy->Cloned);
    EXPECT_EQ(copy->Name, "k");
    EXPECT_EQ(copy->Evaluate(0, false), (Vect{1, 2, 3}));
    EXPECT_EQ(copy->Evaluate(0, true), Vect{});
    ParabolicFunc p;
    EXPECT_FALSE(p.Assign(c));
}

}  // namespace
}  // namespace gw
