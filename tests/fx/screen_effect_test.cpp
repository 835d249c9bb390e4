/*
 * Checks the screen-effect layer end to end: effect descriptions are XML text served from an
 * in-memory archive through EffectFiles, ScreenEffects creates records from them in per-layer
 * lists, Tick ages and ends or restarts them, and DrawList or DrawCursor paints them into the
 * 32-bit "MemoryBufer" surface while the RedrawList collects the covered rectangles. The fixture
 * builds these pieces in member order, so the archive and surfaces exist before the objects that
 * read them. Most tests draw the solid 40 x 20 red Spark picture, so a single pixel or rectangle
 * shows where a particle landed. The last tests cover the tint, centring and frame-grid helpers.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/game_error.h"
#include "core/random_source.h"
#include "fx/effect_files.h"
#include "fx/effect_prototypes.h"
#include "fx/particle_look.h"
#include "fx/screen_effects.h"
#include "gfx/redraw_list.h"
#include "tests/gfx/surface_fixture.h"
#include "ui/font_engine.h"

namespace gw {
namespace {

// Matches the solid (255, 0, 0) Spark picture as test::GetPixel reads it back from the buffer.
constexpr uint32_t kRed = 0xff0000;

// One particle standing at `at` with a 1000 ms life, drawing `resource` in `mode`.
std::string StillEffect(const std::string& at, const std::string& resource = "Spark.png", int mode = 0,
                        const std::string& extraParams = "") {
    // Tests patch this text with find and replace. The first `<Function Name="At"/>` (21
    // characters) is the one inside the Place morph, because the function definition carries more
    // attributes. "(255)" first appears as the Full alpha value.
    return "<ParticleEffect Name=\"Still\" Lifetime=\"1000\"><Functions>"
           "<Function Name=\"At\" Dim=\"2\" Type=\"constant\" Value=\"" + at + "\"/>"
           "<Function Name=\"Full\" Dim=\"1\" Type=\"constant\" Value=\"(255)\"/>"
           "<Function Name=\"Path\" Dim=\"2\" Type=\"piecewise\" Script=\"\"/></Functions>"
           "<Morphs><Morph Name=\"Place\" Dim=\"2\"><Functions><Function Name=\"At\"/></Functions></Morph>"
           "<Morph Name=\"Opaque\" Dim=\"1\"><Functions><Function Name=\"Full\"/></Functions></Morph></Morphs>"
           "<Particles><Particle Name=\"P\"><Parameter Name=\"Position\" Dim=\"2\" Morph=\"Place\"/>"
           "<Parameter Name=\"Alpha\" Dim=\"1\" Morph=\"Opaque\"/>" + extraParams + "</Particle></Particles>"
           "<ParticleSystems><ParticleSystem Name=\"S\" Template=\"P\" InitParticles=\"1\" Resource=\"" + resource +
           "\" OutputMode=\"" + std::to_string(mode) + "\"/></ParticleSystems></ParticleEffect>";
}

// Member order matters: files and effects hold references to members declared above them, so those
// members are built first.
struct ScreenEffectsFixture : ::testing::Test {
    RandomSource random{5};
    // efStill places its particle at (100, 50). The other three files appear to be loaded by
    // ScreenEffects itself (the cursor test expects efMouseCursor and efMagicArrow), so they only
    // need to parse.
    std::map<std::string, std::string> archive{{"efStill.xml", StillEffect("(100,50)")},
                                               {"efMouseCursor.xml", StillEffect("(0,0)")},
                                               {"efMagicArrow.xml", StillEffect("(0,0)")},
                                               {"efMove.xml", StillEffect("(0,0)")}};
    // The lambda reads archive through this on every call, so entries a test adds after
    // construction are still found. An absent name yields nullopt, which Create reports as a
    // LoadFromStream error.
    EffectFiles files{random, [this](const std::string& name) -> std::optional<std::string> {
                          const auto found = archive.find(name);
                          return found == archive.end() ? std::nullopt : std::optional<std::string>(found->second);
                      }};
    SurfaceEngine surfaces{test::Format32(), 800, 600};
    // No font engine here, so asking for a font effect throws (see the missing-file test).
    ScreenEffects effects{surfaces, nullptr, files};
    RedrawList redraw;

    // Both buffers are 800 x 600 like the engine. Pixel reads only "MemoryBufer".
    void SetUp() override {
        surfaces.AddEmptySurface("MemoryBufer", 800, 600);
        surfaces.AddEmptySurface("MemoryBuferAdd", 800, 600);
        AddPicture("Spark.png", 40, 20, 255, 0, 0);
    }
    // Appends one opaque RGBA quad per pixel, giving width × height × 4 bytes in row order.
    void AddPicture(const std::string& name, int width, int height, uint8_t r, uint8_t g, uint8_t b) {
        RgbaImage image{width, height, {}, true};
        for (int i = 0; i < width * height; ++i) {
            image.pixels.insert(image.pixels.end(), {r, g, b, 255});
        }
        surfaces.AddPictureSurface(name, name, image, true);
    }
    // Every record made here runs efStill.xml on the upper layer. The name is what DeleteByName
    // and IndexByName match on.
    ScreenEffect& Start(const std::string& name, uint32_t now, int repeatPause = 0) {
        EffectStart start;
        start.name = name;
        start.file = "efStill.xml";
        start.repeatPause = repeatPause;
        return effects.Create(EffectLayer::Upper, start, now);
    }
    uint32_t Pixel(int x, int y) const { return test::GetPixel(surfaces, "MemoryBufer", x, y); }
    ScreenEffectList& Upper() { return effects.List(EffectLayer::Upper); }
};

// The effect lives 1000 ms. With a 3000 ms pause the record stays in the list but inactive after
// 1000, and it runs again at 0 + 3000 rather than at 1000 + 3000. With a 500 ms pause the restart
// at 500 keeps it active throughout. With 0 the record is removed at 1000 and nothing follows.
TEST_F(ScreenEffectsFixture, RepeatPauseCountsFromTheEffectsStart) {
    struct Case {
        int repeatPause;
        bool runsAt1000;
        bool runsAt2999;
        bool runsAt3000;
    };
    const Case cases[] = {{3000, false, false, true}, {500, true, true, true}, {0, false, false, false}};
    for (const Case& c : cases) {
        // One fixture serves all three cases, so the previous case's record must go.
        Upper().Clear();
        Start("Wave", 0, c.repeatPause);
        const auto running = [&] { return Upper().Count() == 1 && Upper().At(0).Active; };
        effects.Tick(999);
        EXPECT_TRUE(running()) << c.repeatPause;
        effects.Tick(1000);
        EXPECT_EQ(running(), c.runsAt1000) << c.repeatPause;
        // Only repeating records survive the end of their run.
        EXPECT_EQ(Upper().Count(), c.repeatPause > 0 ? 1 : 0) << c.repeatPause;
        effects.Tick(2999);
        EXPECT_EQ(running(), c.runsAt2999) << c.repeatPause;
        effects.Tick(3000);
        EXPECT_EQ(running(), c.runsAt3000) << c.repeatPause;
    }
}

// EndTime cuts the 1000 ms life short: the record is still present at 399 and removed at exactly
// 400.
TEST_F(ScreenEffectsFixture, EndTimeEndsAnEffectEarly) {
    Start("Wave", 0).EndTime = 400;
    effects.Tick(399);
    EXPECT_EQ(Upper().Count(), 1);
    effects.Tick(400);
    EXPECT_EQ(Upper().Count(), 0);
}

// Three records get OnDelete labels Hint0, Other1 and Hint2. DeleteByName removes only the first
// "Hint", fires only its callback, and keeps the order of the rest.
TEST_F(ScreenEffectsFixture, DeleteByNameTakesTheFirstDeleteAllTakesEvery) {
    std::vector<std::string> deleted;
    const char* names[] = {"Hint", "Other", "Hint"};
    for (int n = 0; n < 3; ++n) {
        ScreenEffect& record = Start(names[n], 0);
        // deleted is captured by reference and outlives every record, while label is copied per
        // record.
        record.OnDelete = [&deleted, label = names[n] + std::to_string(n)] { deleted.push_back(label); };
    }
    Upper().DeleteByName("Hint");
    ASSERT_EQ(Upper().Count(), 2);
    EXPECT_EQ(Upper().At(0).Name, "Other");
    EXPECT_EQ(Upper().At(1).Name, "Hint");
    EXPECT_EQ(deleted, (std::vector<std::string>{"Hint0"}));

    // This record has no OnDelete, so the later delete-all adds only "Hint2".
    Start("Hint", 0);
    Upper().DeleteAllByName("Hint");
    ASSERT_EQ(Upper().Count(), 1);
    EXPECT_EQ(Upper().IndexByName("Hint"), -1);
    EXPECT_EQ(Upper().IndexByName("Other"), 0);
    EXPECT_EQ(deleted, (std::vector<std::string>{"Hint0", "Hint2"}));
    // An index past the last record (5 with one record) changes nothing.
    Upper().Delete(5);
    EXPECT_EQ(Upper().Count(), 1);
}

// Centre (100, 50) minus half of 40 x 20 gives corner (80, 40), so pixels 80..119 by 40..59 are
// painted. The redraw rectangle's right and bottom edges are exclusive.
TEST_F(ScreenEffectsFixture, ParticleIsCentredOnItsPosition) {
    Start("Spark", 0);
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 0, redraw);
    EXPECT_EQ(Pixel(80, 40), kRed);
    EXPECT_EQ(Pixel(119, 59), kRed);
    EXPECT_EQ(Pixel(79, 40), 0u);
    EXPECT_EQ(Pixel(80, 39), 0u);
    EXPECT_EQ(Pixel(120, 59), 0u);
    ASSERT_EQ(redraw.Rects().size(), 1u);
    EXPECT_EQ(redraw.Rects()[0], (Rect{80, 40, 120, 60}));
}

// x: 80 + origin 30 - scroll 10 = 100. y: 40 + 5 = 45. The scroll offset is subtracted here, on
// the lower layer.
TEST_F(ScreenEffectsFixture, OriginAndScrollMoveTheParticle) {
    EffectStart start;
    start.file = "efStill.xml";
    start.x = 30;
    start.y = 5;
    start.scrollWithMap = true;
    effects.Create(EffectLayer::Lower, start, 0);
    effects.ScrollOffset = 10;
    effects.DrawList(EffectLayer::Lower, "MemoryBufer", 0, redraw);
    ASSERT_EQ(redraw.Rects().size(), 1u);
    EXPECT_EQ(redraw.Rects()[0], (Rect{100, 45, 140, 65}));
}

// The clip rectangle is inclusive: row 49 is painted and row 50 is not. The particle's 80..119 by
// 40..59 shrinks to 90..119 by 40..49, reported as {90, 40, 120, 50}.
TEST_F(ScreenEffectsFixture, ClipRectCutsTheParticle) {
    EffectStart start;
    start.file = "efStill.xml";
    start.clip = Rect{90, 0, 799, 49};
    effects.Create(EffectLayer::Upper, start, 0);
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 0, redraw);
    EXPECT_EQ(Pixel(89, 45), 0u);
    EXPECT_EQ(Pixel(90, 45), kRed);
    EXPECT_EQ(Pixel(100, 49), kRed);
    EXPECT_EQ(Pixel(100, 50), 0u);
    ASSERT_EQ(redraw.Rects().size(), 1u);
    EXPECT_EQ(redraw.Rects()[0], (Rect{90, 40, 120, 50}));
}

// The area a particle covered is remembered for exactly one more frame, so the frame after its
// deletion repaints it and the frame after that reports nothing.
TEST_F(ScreenEffectsFixture, CoveredAreaIsRepaintedTheFrameAfterTheParticleLeaves) {
    Start("Spark", 0);
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 0, redraw);
    redraw.Clear();
    Upper().DeleteByName("Spark");
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 16, redraw);
    ASSERT_EQ(redraw.Rects().size(), 1u);
    EXPECT_EQ(redraw.Rects()[0], (Rect{80, 40, 120, 60}));
    redraw.Clear();
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 32, redraw);
    EXPECT_TRUE(redraw.Rects().empty());
}

// The new corner is 80 + 50 = 130. The old area 80..120 and the new area 130..170 are reported as
// one merged rectangle.
TEST_F(ScreenEffectsFixture, MovingParticleReportsOldAndNewPlace) {
    Start("Spark", 0);
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 0, redraw);
    redraw.Clear();
    Upper().At(0).X = 50;
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 16, redraw);
    ASSERT_EQ(redraw.Rects().size(), 1u);
    EXPECT_EQ(redraw.Rects()[0], (Rect{80, 40, 170, 60}));
}

// Mode 1 adds the picture to the destination per channel with saturation: 0x20 + 0xff caps at
// 0xff, and green and blue gain nothing from pure red. Column 79 lies outside the picture and
// stays unchanged.
TEST_F(ScreenEffectsFixture, AdditiveModeAddsOntoTheDestination) {
    archive["efAdd.xml"] = StillEffect("(100,50)", "Spark.png", 1);
    test::FillPixels(surfaces, "MemoryBufer", 0x2040ff);
    EffectStart start;
    start.file = "efAdd.xml";
    effects.Create(EffectLayer::Upper, start, 0);
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 0, redraw);
    EXPECT_EQ(Pixel(100, 50), 0xff40ffu);
    EXPECT_EQ(Pixel(79, 50), 0x2040ffu);
}

// The Path function is piecewise with an empty script in the file, so its course comes from the
// run-time pathScript.
TEST_F(ScreenEffectsFixture, PathScriptMovesTheEffect) {
    archive["efMoveTest.xml"] = StillEffect("(0,0)");
    // The Position morph follows the run-time path instead of the constant.
    archive["efMoveTest.xml"].replace(archive["efMoveTest.xml"].find("<Function Name=\"At\"/>"), 21,
                                      "<Function Name=\"Path\"/>");
    EffectStart start;
    start.file = "efMoveTest.xml";
    // Linear motion from (0, 0) to (300, 0); the expectation puts the particle halfway, at x 150,
    // by 150 ms.
    start.pathScript = "Set Linear; Set Timing 0.3; Path (0,0) (300,0); Ending Stop (300,0);";
    effects.Create(EffectLayer::Upper, start, 0);
    effects.Tick(150);
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 150, redraw);
    ASSERT_EQ(redraw.Rects().size(), 1u);
    // Centred on (150, 0): the part above the screen is not covered.
    EXPECT_EQ(redraw.Rects()[0], (Rect{130, 0, 170, 10}));
}

// Each failing Create throws GameError with the shown text and leaves the list and the Started()
// count untouched.
TEST_F(ScreenEffectsFixture, MissingPictureOrFileFailsAndAddsNothing) {
    archive["efNoPicture.xml"] = StillEffect("(0,0)", "Gone.png");
    archive["efBroken.xml"] = "<ParticleEffect Name=\"B\"/>";
    const std::pair<std::string, std::string> cases[] = {
        {"efNoPicture.xml", "Can not find surface Gone.png in Effect Still!"},
        {"efBroken.xml", "Error in CTKelGameEngine.CreateKelEffectFromFile. Could not LoadFromStream"},
        {"efAbsent.xml", "Error in CTKelGameEngine.CreateKelEffectFromFile. Could not LoadFromStream"}};
    for (const auto& [file, message] : cases) {
        EffectStart start;
        start.file = file;
        try {
            effects.Create(EffectLayer::Upper, start, 0);
            // Reached only if Create did not throw.
            ADD_FAILURE() << file;
        } catch (const GameError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    // This effect file is fine, but a font is requested while no font engine was given.
    EffectStart font;
    font.file = "efStill.xml";
    font.font = "ArtistikDigits";
    EXPECT_THROW(effects.Create(EffectLayer::Upper, font, 0), GameError);
    EXPECT_EQ(Upper().Count(), 0);
    EXPECT_EQ(effects.Started(), 0);
}

// Each cursor type picks a file: 1 gives efMouseCursor, 3 gives efMagicArrow. An empty offset
// falls back to kHotSpot, while type 2 keeps the offset and time it was given.
TEST_F(ScreenEffectsFixture, CursorFollowsTheMouseAndItsType) {
    effects.ChangeCursorType(1, 0, {});
    EXPECT_EQ(effects.Cursor().File(), "efMouseCursor.xml");
    // The 40 x 20 picture centred on the hot spot (15, 21) past the mouse.
    effects.DrawCursor("MemoryBufer", 200, 100, redraw);
    ASSERT_EQ(redraw.Rects().size(), 1u);
    EXPECT_EQ(redraw.Rects()[0], (Rect{195, 111, 235, 131}));
    effects.ChangeCursorType(2, 500, {3, 4});
    EXPECT_EQ(effects.Cursor().Offset, (ScreenPoint{3, 4}));
    EXPECT_EQ(effects.Cursor().ChangeTime, 500u);
    effects.ChangeCursorType(3, 600, {});
    EXPECT_EQ(effects.Cursor().File(), "efMagicArrow.xml");
    EXPECT_EQ(effects.Cursor().Offset, CursorEffect::kHotSpot);
    // With no loader the cursor file cannot be found, and ChangeCursorType reports it as its own
    // GameError.
    EffectFiles emptyFiles{random, nullptr};
    ScreenEffects other{surfaces, nullptr, emptyFiles};
    try {
        other.ChangeCursorType(1, 0, {});
        ADD_FAILURE();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Exception error in TKelGameEngine.ChangeCursorType!");
    }
}

// Metrics list three glyphs, each 5 pixels wide on a 15 x 10 sheet that AddPicture fills white, so
// any red in the output comes from fontColour.
TEST_F(ScreenEffectsFixture, FontEffectDrawsItsTextInItsColour) {
    FontEngine fonts;
    fonts.LoadFontText("<F><Name>Digits</Name><Height>10</Height><Picture>Digits.png</Picture>"
                       "<Metrics>43:0:0:0:5:1,53:5:0:0:5:1,48:10:0:0:5:1</Metrics></F>");
    AddPicture("Digits.png", 15, 10, 255, 255, 255);
    ScreenEffects withFonts{surfaces, &fonts, files};
    EffectStart start;
    start.file = "efStill.xml";
    start.text = "+50";
    start.font = "Digits";
    start.fontColour = 0x0000ff;  // red
    withFonts.Create(EffectLayer::Upper, start, 0);
    withFonts.DrawList(EffectLayer::Upper, "MemoryBufer", 0, redraw);
    // Three glyphs of 5 + 1 pixels: 18 wide, 10 high, centred on (100, 50).
    ASSERT_EQ(redraw.Rects().size(), 1u);
    EXPECT_EQ(redraw.Rects()[0], (Rect{91, 45, 108, 55}));
    // The white glyph sheet comes out red.
    EXPECT_GE(Pixel(91, 45) >> 16, 0xf0u);
    EXPECT_EQ(Pixel(91, 45) & 0xffff, 0u);
    EXPECT_EQ(Pixel(96, 45), 0u);  // the gap after the first glyph
}

// The first draw goes through DrawList, where alpha 127.6 is truncated. The later calls use
// DrawEffect directly, with their own alpha and colour override.
TEST_F(ScreenEffectsFixture, GameplayDrawingRoundsAndScalesAlphaAndOverridesColour) {
    archive["efHalf.xml"] = StillEffect("(100,50)");
    archive["efHalf.xml"].replace(archive["efHalf.xml"].find("(255)"), 5, "(127.6)");
    EffectStart start;
    start.file = "efHalf.xml";
    effects.Create(EffectLayer::Upper, start, 0);
    effects.DrawList(EffectLayer::Upper, "MemoryBufer", 0, redraw);
    // Alpha 127 (truncated) over black: red (255 x 126 >> 8) x 255 >> 8.
    EXPECT_EQ(Pixel(100, 50), 125u << 16);

    // Each check clears to black first, so it sees one draw over black.
    test::FillPixels(surfaces, "MemoryBufer", 0);
    CoveredArea covered;
    const ParticleEffect& effect = *Upper().At(0).Effect;
    effects.DrawEffect(effect, "MemoryBufer", 0, 0, std::nullopt, 128, 0, 0, covered);
    // Alpha 128 (rounded) scaled by 128 / 256: 64.
    EXPECT_EQ(Pixel(100, 50), 62u << 16);

    test::FillPixels(surfaces, "MemoryBufer", 0);
    effects.DrawEffect(effect, "MemoryBufer", 0, 0, std::nullopt, 255, 0x00ff00, 1, covered);
    EXPECT_EQ(Pixel(100, 50) >> 16, 0u) << "the override colour replaces the red";
    EXPECT_GT((Pixel(100, 50) >> 8) & 0xff, 100u);
}

// Load returns the names it could not load and keeps going past them. Exactly five prototypes have
// particles right after loading, and they are the ones StartedAtLoad names.
TEST_F(ScreenEffectsFixture, PrototypesLoadInOrderAndFiveRunFromTheStart) {
    // emplace leaves existing archive entries as they are. They are all still-particle effects
    // anyway.
    for (const std::string& file : EffectPrototypes::Files()) {
        archive.emplace(file, StillEffect("(0,0)"));
    }
    EffectPrototypes prototypes;
    EXPECT_TRUE(prototypes.Load(files, 500).empty());
    ASSERT_EQ(EffectPrototypes::Files().size(), 15u);
    EXPECT_EQ(EffectPrototypes::Files().front(), "efBreakFishka.xml");
    EXPECT_EQ(EffectPrototypes::Files().back(), "efTitle.xml");
    int running = 0;
    for (const std::string& file : EffectPrototypes::Files()) {
        const ParticleEffect* effect = prototypes.Find(file);
        ASSERT_NE(effect, nullptr) << file;
        const bool started = effect->ParticleCount() > 0;
        EXPECT_EQ(started, EffectPrototypes::StartedAtLoad(file)) << file;
        running += started ? 1 : 0;
    }
    EXPECT_EQ(running, 5);
    // SetMaxLifetime writes to the first particle system of the named prototype.
    prototypes.SetMaxLifetime("efDropSection.xml", 2500);
    EXPECT_EQ(prototypes.Find("efDropSection.xml")->Systems().At(0)->MaxLifetime, 2500u);
    archive.erase("efTitle.xml");
    // A fresh loader over the same archive, now lacking efTitle.xml.
    EffectFiles missing{random, [this](const std::string& name) -> std::optional<std::string> {
                            const auto found = archive.find(name);
                            return found == archive.end() ? std::nullopt : std::optional<std::string>(found->second);
                        }};
    EffectPrototypes partly;
    EXPECT_EQ(partly.Load(missing, 0), std::vector<std::string>{"efTitle.xml"});
    EXPECT_NE(partly.Find("efBreakFishka.xml"), nullptr);
}

// 0 stays 0, and 0.4, 0.6 and -3 all give 1. 2.5 rounds up to 3, and 300 clamps to 255.
TEST(ParticleLook, TintLevelRounding) {
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.4f, 1}, {0.6f, 1}, {2.5f, 3}, {-3.0f, 1}, {300.0f, 255}};
    for (const auto& [value, level] : cases) {
        EXPECT_EQ(TintLevel(value), level) << value;
    }
}

TEST(ParticleLook, CornerCentresThePicture) {
    EXPECT_EQ(CentredCorner(100.0f, 50.0f, 0, 0, 40, 20), (ScreenPoint{80, 40}));
    EXPECT_EQ(CentredCorner(100.4f, 49.6f, 10, -5, 41, 21), (ScreenPoint{90, 35}));
}

// Frame rectangles are inclusive. With perLine 0 all frames share one row: 160 / 4 = 40 wide, so
// frame 2 spans 80..119. With 5 frames at 3 per row: 90 / 3 = 30 wide and two rows of 30, so frame
// 4 is row 1, column 1. Frames past either end clamp to the last or the first.
TEST(ParticleLook, FrameGrids) {
    struct Case {
        int width, height, count, perLine, frame;
        Rect expected;
    };
    const Case cases[] = {
        {160, 20, 4, 0, 2, Rect{80, 0, 119, 19}},   // one row
        {80, 40, 4, 2, 3, Rect{40, 20, 79, 39}},    // two per row
        {90, 60, 5, 3, 4, Rect{30, 30, 59, 59}},    // 5 frames, 3 per row: two rows
        {160, 20, 4, 0, 9, Rect{120, 0, 159, 19}},  // past the last frame: the last
        {160, 20, 4, 0, -2, Rect{0, 0, 39, 19}},
    };
    for (const Case& c : cases) {
        const FrameGrid grid = FrameGrid::Of(c.width, c.height, c.count, c.perLine);
        EXPECT_EQ(grid.Frame(c.frame, c.count), c.expected) << c.width << " " << c.perLine << " " << c.frame;
    }
}

}  // namespace
}  // namespace gw
