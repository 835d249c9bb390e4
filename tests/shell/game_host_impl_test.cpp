// The gameplay's host inside the headless game: hints placed through the interface engine.
#include "engine_fixture.h"
#include "shell/game_host_impl.h"

namespace gw {
namespace {

const char* const kInterface = R"(<KelInterface Version="0.9">
<o c="TKelForm"><p n="Name">WGame</p><p n="ParentName">Screen</p><p n="Left">50</p><p n="Top">20</p><p n="Width">700</p><p n="Height">560</p></o>
<o c="TKelLabel"><p n="Name">WGame_HWarning1</p><p n="ParentName">WGame</p><p n="Width">180</p><p n="Height">170</p><p n="Visible">False</p></o>
<o c="TKelLabel"><p n="Name">WGame_Hint2</p><p n="ParentName">WGame</p><p n="Width">180</p><p n="Height">170</p><p n="Visible">True</p></o>
</KelInterface>
)";

class GameHostImplTest : public EngineTest {
protected:
    const InterfaceObject& Object(const std::string& name) {
        return *dynamic_cast<const InterfaceObject*>(engine_.Interface().FindObject(name));
    }
};

// The warning of a click at (100, 400) points at (100, 377): the hint's own anchor (169, 165)
// lands there, counted from the top window's origin; other hints close.
TEST_F(GameHostImplTest, WarningAnchorPointsAboveTheClick) {
    WriteInterfaceOnlyArchive(kInterface);
    Start();
    engine_.Interface().ShowModal("WGame");
    GameHostImpl host(engine_);
    host.ShowWarning("WGame_HWarning1", 100, 400 - 23);
    const InterfaceObject& warning = Object("WGame_HWarning1");
    EXPECT_EQ(warning.Left(), 100 - 169 - 50);
    EXPECT_EQ(warning.Top(), 377 - 165 - 20);
    EXPECT_TRUE(warning.Visible());
    EXPECT_FALSE(Object("WGame_Hint2").Visible());
    host.ShowWarning("WGame_NoSuchHint", 1, 2);
    EXPECT_TRUE(warning.Visible());
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

class GameHostEffectsTest : public EngineTest {
protected:
    int Count(EffectLayer layer) { return engine_.Effects()->List(layer).Count(); }
};

// The host's effect calls reach the window's effect lists: a slide without a file moves its
// picture with the moving effect and ends with its path; what cannot start is noted once as
// missing; removal, clearing and the prototypes' lifetime work by name.
TEST_F(GameHostEffectsTest, StartRemoveClearAndMissingAssets) {
    Start();
    ASSERT_NE(engine_.Effects(), nullptr);
    EXPECT_NE(engine_.Effects()->Prototypes().Find("efBomb.xml"), nullptr);
    EXPECT_NE(engine_.Effects()->Cursor().Effect(), nullptr);
    GameHostImpl host(engine_);

    EffectRequest slide;
    slide.name = "FishkaMove";
    slide.picture = "FishStar.png";
    slide.pathScript = "Set Linear; Set Timing 0.3; Path (600,300) (500,300); Ending Stop;";
    EXPECT_EQ(host.StartEffect(slide), std::vector<std::string>{"FishStar.png"});
    EXPECT_EQ(Count(EffectLayer::Upper), 1);
    for (int frame = 0; frame < 25; ++frame) {
        Pass();
    }
    EXPECT_EQ(Count(EffectLayer::Upper), 0) << "the move ends with its path";

    EffectRequest level;
    level.name = "Wave";
    level.file = "efSparkle.xml";
    level.picture = "FishStar.png";
    level.lowerList = true;
    host.StartEffect(level);
    host.StartEffect(level);
    EXPECT_EQ(Count(EffectLayer::Lower), 2);
    host.RemoveEffects("Wave");
    EXPECT_EQ(Count(EffectLayer::Lower), 0);
    host.StartEffect(level);
    host.StartEffect(slide);
    host.ClearLevelEffects();
    EXPECT_EQ(Count(EffectLayer::Lower) + Count(EffectLayer::Upper), 0);

    EffectRequest broken = level;
    broken.file = "efNowhere.xml";
    EXPECT_TRUE(host.StartEffect(broken).empty());
    broken.file = "efSparkle.xml";
    broken.picture = "Gone.png";
    host.StartEffect(broken);
    host.StartEffect(broken);
    EXPECT_EQ(engine_.Missing().Names(), (std::vector<std::string>{"efNowhere.xml", "Gone.png"}));

    host.SetEffectMaxLifetime("efDropSection.xml", 2500);
    const ParticleEffect& drop = *engine_.Effects()->Prototypes().Find("efDropSection.xml");
    EXPECT_EQ(drop.Systems().At(0)->MaxLifetime, 2500u);
    EXPECT_EQ(engine_.Report().EffectsStarted, 5);
}

}  // namespace
}  // namespace gw
