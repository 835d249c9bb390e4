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
