/*
 * Builds function and morph libraries from small XML snippets and checks how a morph turns its
 * functions and properties into a vector. A morph skips functions of another Dim, and applies
 * scale, rotation and position, shifted by its start time. Random property ranges are drawn again
 * at each Start, and a property can be fed by a function. The file also covers 3-component
 * rotation and projection, the exact error messages for malformed descriptions, and null handling
 * in the library helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/game_error.h"
#include "core/xml_parser.h"
#include "core/random_source.h"
#include "fx/morph.h"
#include "fx/morph_xml.h"

namespace gw {
namespace {

// Loads <Functions> and <Morphs> sections of a small effect-like document into libraries.
struct Libraries {
    MorphFuncLib functions;
    MorphLib morphs;

    // Functions must be loaded before morphs, because CreateMorphByTag resolves each morph's
    // function names in `functions`. Either section may be absent, and the matching library then
    // stays empty.
    explicit Libraries(const std::string& xml) {
        XmlParser doc;
        doc.LoadFromText(xml);
        if (const XmlTag* list = doc.TagByName("Functions")) {
            for (int i = 0; i < list->TagCount(); ++i) {
                CreateMorphFuncByTag(*list->GetTag(i), functions);
            }
        }
        if (const XmlTag* list = doc.TagByName("Morphs")) {
            for (int i = 0; i < list->TagCount(); ++i) {
                CreateMorphByTag(*list->GetTag(i), functions, morphs);
            }
        }
    }
};

// Line has Dim 1 while every morph below has Dim 2, so morphs that list Line skip it. Fly runs
// from (0,0) to (100,0), reaching the end at 1000 ms as traced in the rotation test.
const char* const kFunctions =
    "<Functions>"
    "<Function Name=\"Drift\" Dim=\"2\" Type=\"parabolic\" StartVelocity=\"(100,0)\" Acceleration=\"(0,50)\"/>"
    "<Function Name=\"Line\" Dim=\"1\" Type=\"constant\" Value=\"(7)\"/>"
    "<Function Name=\"Wave\" Dim=\"2\" Type=\"periodic\" XParam=\"5*sin(2*t)\" YParam=\"3\"/>"
    "<Function Name=\"Fly\" Dim=\"2\" Type=\"piecewise\" Script=\"Set Linear; Path (0,0) (100,0)\"/>"
    "</Functions>";

// A morph with no functions returns its Position at any time.
TEST(UsedMorph, WithoutFunctionsGivesItsPosition) {
    Libraries libs(std::string(kFunctions) +
                   "<Morphs><Morph Name=\"Still\" Dim=\"2\"><Properties>"
                   "<Property Name=\"Position\">(30,40)</Property></Properties></Morph></Morphs>");
    Morph& m = *libs.morphs.Find("Still");
    EXPECT_EQ(m.Evaluate(1234), (Vect{30, 40, 0}));
}

// Line is dropped for its Dim, leaving only Drift, so FuncCount is 1. A (0,0) Scale does not set
// ScaleSet, so nothing is scaled. The result is Drift at 2 s: (200,200).
TEST(UsedMorph, IgnoresFunctionsOfAnotherDimAndZeroScale) {
    Libraries libs(std::string(kFunctions) +
                   "<Morphs><Morph Name=\"M\" Dim=\"2\"><Functions><Function Name=\"Line\"/><Function Name=\"Drift\"/>"
                   "</Functions><Properties><Property Name=\"Scale\">(0,0)</Property></Properties></Morph></Morphs>");
    Morph& m = *libs.morphs.Find("M");
    EXPECT_EQ(m.FuncCount(), 1);
    EXPECT_FALSE(m.ScaleSet);
    EXPECT_EQ(m.Evaluate(2000), (Vect{200, 200, 0}));
}

TEST(UsedMorph, ScaleRotationPositionAndStartTimeApplyInOrder) {
    // Clone="true" gives the morph its own copy carrying Weight 2, while the library's Fly keeps
    // Weight 1. That is why the weighted end point is (200,0) before scaling.
    Libraries libs(std::string(kFunctions) +
                   "<Morphs><Morph Name=\"M\" Dim=\"2\" StartTime=\"1000\"><Functions><Function Name=\"Fly\" Clone=\"true\" Weight=\"2\"/>"
                   "</Functions><Properties><Property Name=\"Scale\">(0.5,1)</Property>"
                   "<Property Name=\"Rotation\">(1.5707963)</Property>"
                   "<Property Name=\"Position\">(10,10)</Property></Properties></Morph></Morphs>");
    Morph& m = *libs.morphs.Find("M");
    ASSERT_EQ(m.FuncCount(), 1);
    EXPECT_TRUE(m.Func(0)->Cloned);
    EXPECT_EQ(libs.functions.Find("Fly")->Weight, 1.0f);
    RandomSource random(1);
    ASSERT_TRUE(m.Start(500, random));
    // Local time 500 - 500 + 1000 = 1000 ms: the end of the path, (100,0) x 2, scaled to (100,0),
    // turned a quarter: (x cos a + y sin a, y cos a - x sin a) = (0,-100), moved by (10,10).
    const Vect v = m.Evaluate(500);
    EXPECT_NEAR(v.x, 10, 1e-3);
    EXPECT_NEAR(v.y, -90, 1e-3);
}

// Each Start draws Position anew from [(100,200),(110,220)). Drift contributes its StartPosition
// (1,1) at time 0, so every draw lands in [101,111) x [201,221).
TEST(UsedMorph, RandomRangesDrawAtEachStartAndFunctionsFeedProperties) {
    Libraries libs(std::string(kFunctions) +
                   "<Morphs><Morph Name=\"M\" Dim=\"2\"><Functions><Function Name=\"Drift\"/></Functions>"
                   "<Properties><Property Name=\"Position\">(100,200)..(110,220)</Property>"
                   "<Property Name=\"Drift.StartPosition\">(1,1)</Property></Properties></Morph>"
                   "<Morph Name=\"Follow\" Dim=\"2\"><Functions><Function Name=\"Wave\"/></Functions>"
                   "<Properties><Property Name=\"Position\">Wave</Property></Properties></Morph></Morphs>");
    Morph& m = *libs.morphs.Find("M");
    RandomSource random(7);
    for (int i = 0; i < 20; ++i) {
        m.Start(0, random);
        const Vect v = m.Evaluate(0);
        EXPECT_GE(v.x, 101);
        EXPECT_LT(v.x, 111);
        EXPECT_GE(v.y, 201);
        EXPECT_LT(v.y, 221);
    }
    // Follow takes its Position from Wave and also evaluates Wave as its function. At 785 ms it
    // therefore gives twice Wave: (2*5*sin(1.57), 2*3).
    Morph& follow = *libs.morphs.Find("Follow");
    follow.Start(0, random);
    const Vect wave{5 * std::sin(1.57f), 3, 0};
    const Vect v = follow.Evaluate(785);
    EXPECT_NEAR(v.x, 2 * wave.x, 1e-3);
    EXPECT_NEAR(v.y, 2 * wave.y, 1e-3);
}

// A quarter turn about z moves (100,0,0) onto the y axis. Only the magnitude of y is checked, not
// its sign. Project of a fixed point must give exactly (436,282). A rotation pattern letter other
// than an axis throws and names the bad letter.
TEST(UsedMorph, ThreeComponentRotationAndProjection) {
    Morph m;
    m.SetDim(3);
    m.AxisTurns.SetRotationPattern("z");
    m.SetPropertyValue(MorphProperty::Rotation, -1, 0, Vect{std::numbers::pi_v<float> / 2, 0, 0});
    ConstantFunc f;
    f.Dim = 3;
    f.Value = {100, 0, 0};
    m.AddFunc(&f);
    const Vect v = m.Evaluate(0);
    EXPECT_NEAR(v.x, 0, 1e-3);
    EXPECT_NEAR(std::fabs(v.y), 100, 1e-3);
    const Vect screen = m.Project({72, 36, 720});
    EXPECT_FLOAT_EQ(screen.x, 436);
    EXPECT_FLOAT_EQ(screen.y, 282);
    try {
        m.AxisTurns.SetRotationPattern("XQ");
        ADD_FAILURE();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "[TKelRotator.AddItem]: Invalid base axis value \"Q\"");
    }
}

// Each snippet must throw GameError with exactly the paired message. The last case shows that
// property text goes through StrToVect, so its error surfaces unchanged.
TEST(MorphXml, ReportsEveryMalformedDescription) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Functions><Function Name=\"f\" Type=\"constant\"/></Functions>",
         "[CreateMorphFuncByTag]: <Function> tag has no \"Dim\" attribute"},
        {"<Functions><Function Name=\"f\" Dim=\"2\"/></Functions>",
         "[CreateMorphFuncByTag]: <Function> tag has no \"Type\" attribute"},
        {"<Functions><Function Name=\"f\" Dim=\"2\" Type=\"cubic\"/></Functions>",
         "[CreateMorphFuncByTag]: Invalid <Function> tag \"Type\" attribute value"},
        {"<Morphs><Morph Dim=\"2\"/></Morphs>", "[CreateMorphByTag]: <Morph> tag has no \"Name\" attribute"},
        {"<Morphs><Morph Name=\"m\"/></Morphs>", "[CreateMorphByTag]: <Morph> tag has no \"Dim\" attribute"},
        {"<Morphs><Morph Name=\"m\" Dim=\"2\"><Functions><Func Name=\"x\"/></Functions></Morph></Morphs>",
         "[TKelMorph.AddFuncByTag]: <Functions> tag contains invalid child tag <Func>"},
        {"<Morphs><Morph Name=\"m\" Dim=\"2\"><Functions><Function/></Functions></Morph></Morphs>",
         "[TKelMorph.AddFuncByTag]: <Function> tag has no \"Name\" attribute"},
        {"<Morphs><Morph Name=\"m\" Dim=\"2\"><Properties><Property Name=\"Colour\">(1)</Property></Properties></Morph></Morphs>",
         "[TKelMorph.AddParamByTag]: <Property> tag \"Name\" attribute has invalid value \"Colour\""},
        {"<Morphs><Morph Name=\"m\" Dim=\"2\"><Properties><Property>(1)</Property></Properties></Morph></Morphs>",
         "[TKelMorph.AddParamByTag]: <Property> tag has no \"Name\" attribute"},
        {"<Morphs><Morph Name=\"m\" Dim=\"2\"><Properties><Property Name=\"Position\">here</Property></Properties></Morph></Morphs>",
         "[StrToVect]: \"here\" string-to-vector convertation failed"},
    };
    for (const auto& [xml, message] : cases) {
        try {
            Libraries libs(xml);
            ADD_FAILURE() << xml;
        } catch (const GameError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

// Both add helpers throw when either the library or the item is null. At returns null for indices
// outside the list, including -1 and any index into an empty library.
TEST(MorphLibraries, RejectMissingReferences) {
    MorphFuncLib functions;
    EXPECT_THROW(AddFuncToLib(nullptr, std::make_unique<ConstantFunc>()), GameError);
    EXPECT_THROW(AddFuncToLib(&functions, nullptr), GameError);
    MorphLib morphs;
    EXPECT_THROW(AddMorphToLib(nullptr, std::make_unique<Morph>()), GameError);
    EXPECT_THROW(AddMorphToLib(&morphs, nullptr), GameError);
    EXPECT_EQ(morphs.At(0), nullptr);
    EXPECT_EQ(morphs.At(-1), nullptr);
}

}  // namespace
}  // namespace gw
