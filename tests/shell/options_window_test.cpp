/*
 * Tests the options window inside a started engine. Each test writes an options file, starts the
 * game, then works the window's controls by setting interface properties and calling its button
 * handlers. The tests check that the controls show the file's values from the start and that
 * slider moves reach the sound layer at once. They check that Cancel puts back the values the
 * window opened with, while OK keeps them in the engine's options and in the user's options.cfg.
 * They also check that the full-screen and 32-bit boxes change the display on OK.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace gw {
namespace {

// The options window over the started game: what it shows, what OK keeps and Cancel drops.
class OptionsWindowTest : public EngineTest {
protected:
    // The file is written before Start so that the started game reads these values.
    void StartWith(const std::string& options) {
        WriteOptions(options);
        Start();
    }
    std::string Prop(const std::string& object, const std::string& property) {
        // A missing property reads as "?", so a failed comparison prints a value instead of
        // touching an empty optional.
        return engine_.Interface().GetProp(object, property).value_or("?");
    }
    // As the user does it: the change events the controls queue run at once.
    void Set(const std::string& object, const std::string& property, const std::string& value) {
        engine_.Interface().SetProp(object, property, value);
        engine_.Interface().ExecuteScripts();
    }
    // The ASSERT leaves only this helper, not the test; the message names the handler that could
    // not be called.
    void Call(const char* handler) { ASSERT_TRUE(engine_.Interface().Host->Call(handler)) << handler; }
    // Reads the user-folder file that OK writes, not the engine's options in memory.
    GameOptions Saved() const { return GameOptions::Load(folders_.UserFile("options.cfg")); }
};

TEST_F(OptionsWindowTest, TheWindowShowsTheOptionsFileFromTheStart) {
    StartWith("[Options]\nMusicVolume=30\nSoundVolume=60\nTurnOffHint=1\n");
    EXPECT_EQ(Prop("WOptions_SMusicVolume", "Position"), "30");
    EXPECT_EQ(Prop("WOptions_SSoundVolume", "Position"), "60");
    EXPECT_EQ(Prop("WOptions_CBTurnOffHints", "Checked"), "True");
    EXPECT_EQ(Prop("WOptions_CBFullScreen", "Checked"), "False");
    EXPECT_EQ(engine_.SoundLayer().MusicVolume(), 30);
    EXPECT_EQ(engine_.SoundLayer().SoundVolume(), 60);
}

TEST_F(OptionsWindowTest, SlidersActAtOnceOkKeepsAndCancelDrops) {
    StartWith("[Options]\nMusicVolume=30\nSoundVolume=60\nTurnOffHint=0\n");
    Set("WOptions_SMusicVolume", "Position", "80");
    Set("WOptions_SSoundVolume", "Position", "10");
    EXPECT_EQ(engine_.SoundLayer().MusicVolume(), 80);
    EXPECT_EQ(engine_.SoundLayer().SoundVolume(), 10);
    Set("WOptions_CBTurnOffHints", "Checked", "True");
    // Cancel must undo all three changes: the music volume in the sound layer, the sound slider's
    // position and the hints box.
    Call("WOptions_BCancel_MouseUp");
    EXPECT_EQ(engine_.SoundLayer().MusicVolume(), 30);
    EXPECT_EQ(Prop("WOptions_SSoundVolume", "Position"), "60");
    EXPECT_EQ(Prop("WOptions_CBTurnOffHints", "Checked"), "False");

    Set("WOptions_SMusicVolume", "Position", "45");
    Set("WOptions_CBTurnOffHints", "Checked", "True");
    Call("WOptions_BOk_MouseUp");
    EXPECT_EQ(Saved().MusicVolume, 45);
    EXPECT_EQ(Saved().SoundVolume, 60);
    EXPECT_EQ(Saved().TurnOffHint, 1);
    // OK also updates the running engine's options, not only the saved file.
    EXPECT_EQ(engine_.Options().TurnOffHint, 1);
    Call("WOptions_BCancel_MouseUp");  // after OK there is nothing to drop
    EXPECT_EQ(Prop("WOptions_SMusicVolume", "Position"), "45");
    EXPECT_EQ(engine_.SoundLayer().MusicVolume(), 45);
}

TEST_F(OptionsWindowTest, TickingFullScreenSwitchesTheModeOnOk) {
    StartWith("[Options]\nFullScreenMode=0\n");
    Set("WOptions_CBFullScreen", "Checked", "True");
    Call("WOptions_BOk_MouseUp");
    EXPECT_TRUE(engine_.Options().FullScreen());
    EXPECT_EQ(Saved().FullScreenMode, 1);
    // Once full screen is on, the 32-bit colour box is shown.
    EXPECT_EQ(Prop("WOptions_CB32bitColor", "Visible"), "True");
}

TEST_F(OptionsWindowTest, The32BitBoxSwitchesTheDepthInFullScreenAndThePicturesComeBack) {
    StartWith("[Options]\nFullScreenMode=1\nBitsPerPixel=32\n");
    // Stops here if the start did not give 32-bit pixels, since every check below depends on that.
    ASSERT_EQ(display_.Format(), platform::PixelFormat::XRGB8888);
    Set("WOptions_CB32bitColor", "Checked", "False");
    Call("WOptions_BOk_MouseUp");
    EXPECT_EQ(display_.Format(), platform::PixelFormat::RGB565);
    EXPECT_EQ(engine_.Options().BitsPerPixel, 16);
    EXPECT_EQ(Saved().BitsPerPixel, 16);
    EXPECT_TRUE(engine_.Options().FullScreen());
    // After the depth switch, every surface record must hold pixels again, so the pictures were
    // rebuilt for the new format.
    for (const auto& record : engine_.Surfaces()->Surfaces()) {
        EXPECT_TRUE(record->HasPixels()) << record->Name;
    }
    // One more frame runs in 16-bit mode, and it must draw without the engine failing.
    Pass();
    EXPECT_FALSE(engine_.Failed());

    Set("WOptions_CB32bitColor", "Checked", "True");
    Call("WOptions_BOk_MouseUp");
    EXPECT_EQ(display_.Format(), platform::PixelFormat::XRGB8888);
    EXPECT_EQ(Saved().BitsPerPixel, 32);
}

}  // namespace
}  // namespace gw
