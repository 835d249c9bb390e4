// The window's remembered place and size, and its icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/headless_window.h"
#include "shell/window_icon.h"
#include "shell/window_memory.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

// Holds settings in a map keyed "keyPath/name" and counts every write, so the tests can tell
// whether WindowMemory stored anything.
class MemorySettings final : public platform::Settings {
public:
    std::string ReadString(const std::string& keyPath, const std::string& name,
                           const std::string& fallback) const override {
        const auto at = values.find(keyPath + "/" + name);
        // A name that was never written returns the caller's fallback.
        return at == values.end() ? fallback : at->second;
    }
    void WriteString(const std::string& keyPath, const std::string& name, const std::string& value) override {
        values[keyPath + "/" + name] = value;
        ++writes;
    }
    // Stores the four values under kKey and then zeroes writes, so the counter only sees writes
    // made by the code under test.
    void Set(const std::string& left, const std::string& top, const std::string& width, const std::string& height) {
        WriteString(kKey, "Left", left);
        WriteString(kKey, "Top", top);
        WriteString(kKey, "Width", width);
        WriteString(kKey, "Height", height);
        writes = 0;
    }
    // Recall in the tests below reads back what Set stores under this key path, so the key and the
    // names Left, Top, Width and Height must match what WindowMemory uses.
    static constexpr const char* kKey = "Software\\GullWake\\Window";
    std::map<std::string, std::string> values;
    int writes = 0;
};

// Sets only the position and the client size. All other style fields, fullScreen among them, keep
// their defaults.
platform::WindowStyle Windowed(int left, int top, int width, int height) {
    platform::WindowStyle style;
    style.left = left;
    style.top = top;
    style.clientWidth = width;
    style.clientHeight = height;
    return style;
}

// Width 400 is accepted but 399 is rejected, which places the minimum width at 400. A negative
// left such as -30 is accepted. Values with trailing text, empty values, values too large for an
// int and values far out of range all give nullopt rather than a clamped place.
TEST(WindowMemory, RecallsOnlyASensiblePlace) {
    const struct {
        const char* left;
        const char* top;
        const char* width;
        const char* height;
        std::optional<platform::WindowStyle> expected;
    } cases[] = {
        {"120", "80", "1024", "768", Windowed(120, 80, 1024, 768)},
        {"-30", "0", "400", "300", Windowed(-30, 0, 400, 300)},  // partly off a left-hand monitor
        {"120", "80", "399", "768", std::nullopt},               // narrower than the window may be
        {"120", "80", "1024", "99999", std::nullopt},
        {"120", "-99999", "1024", "768", std::nullopt},
        {"12x", "80", "1024", "768", std::nullopt},
        {"", "80", "1024", "768", std::nullopt},
        {"120", "80", "1024", "99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        MemorySettings settings;
        // Each case gets fresh settings, so nothing stored by one case can leak into the next.
        settings.Set(c.left, c.top, c.width, c.height);
        const auto recalled = WindowMemory(settings).Recall();
        ASSERT_EQ(recalled.has_value(), c.expected.has_value()) << c.left << " " << c.width << " " << c.height;
        if (recalled) {
            EXPECT_EQ(recalled->left, c.expected->left);
            EXPECT_EQ(recalled->top, c.expected->top);
            EXPECT_EQ(recalled->clientWidth, c.expected->clientWidth);
            EXPECT_EQ(recalled->clientHeight, c.expected->clientHeight);
        }
    }
}

// A framed style takes the stored place and size. A full-screen style keeps its own values, and
// the test expects those to be width 800 and left 0.
TEST(WindowMemory, AppliesToAFramedWindowOnly) {
    MemorySettings settings;
    settings.Set("120", "80", "1024", "768");
    platform::WindowStyle framed;
    WindowMemory(settings).ApplyTo(framed);
    EXPECT_EQ(framed.left, 120);
    EXPECT_EQ(framed.clientWidth, 1024);
    EXPECT_EQ(framed.clientHeight, 768);
    platform::WindowStyle full;
    full.fullScreen = true;
    WindowMemory(settings).ApplyTo(full);
    EXPECT_EQ(full.clientWidth, 800);
    EXPECT_EQ(full.left, 0);
}

TEST(WindowMemory, RemembersAMovedWindowAndWritesNothingElse) {
    MemorySettings settings;
    platform::HeadlessWindow window;
    window.ApplyStyle(platform::WindowStyle{});
    // A window still at the default style counts as unmoved, so no write happens.
    WindowMemory(settings).Remember(window);
    EXPECT_EQ(settings.writes, 0) << "a window left where the options put it";

    window.ApplyStyle(Windowed(300, 200, 1000, 750));
    WindowMemory(settings).Remember(window);
    const auto recalled = WindowMemory(settings).Recall();
    ASSERT_TRUE(recalled);
    EXPECT_EQ(recalled->left, 300);
    EXPECT_EQ(recalled->top, 200);
    EXPECT_EQ(recalled->clientWidth, 1000);
    EXPECT_EQ(recalled->clientHeight, 750);

    // The counter is reset here so the check below counts only the next Remember, which sees a
    // window that has not changed since the last one was stored.
    settings.writes = 0;
    WindowMemory(settings).Remember(window);
    EXPECT_EQ(settings.writes, 0) << "unchanged";
    platform::WindowStyle full = Windowed(0, 0, 1920, 1080);
    full.fullScreen = true;
    window.ApplyStyle(full);
    // A full-screen window is not remembered, so the stored 1000 x 750 place survives it.
    WindowMemory(settings).Remember(window);
    EXPECT_EQ(settings.writes, 0) << "the full-screen size is not the window's";
}

// Skips the test when the generated data is absent. Otherwise it builds a temporary root with a
// "good" folder holding a copy of the real icon and a "bad" folder holding text under the icon
// name. No "missing" folder is created. Only the good icon should reach the window.
TEST(WindowIcon, TheDataFolderIconReachesTheWindowAndABadOneIsIgnored) {
    if (!fs::exists(fs::path(GW_TEST_DATA_DIR) / kWindowIconFile)) {
        GTEST_SKIP() << "needs the generated game data in " << GW_TEST_DATA_DIR;
    }
    const fs::path root = fs::temp_directory_path() / "gw_window_icon_test";
    // Removes any leftover tree from an earlier run, so a stale file cannot change the outcome.
    fs::remove_all(root);
    fs::create_directories(root / "good" / "icons");
    fs::create_directories(root / "bad" / "icons");
    fs::copy_file(fs::path(GW_TEST_DATA_DIR) / kWindowIconFile, root / "good" / kWindowIconFile);
    std::ofstream(root / "bad" / kWindowIconFile) << "not a picture";
    const struct {
        const char* data;
        int side;
    } cases[] = {{"good", 128}, {"bad", 0}, {"missing", 0}};
    for (const auto& c : cases) {
        platform::HeadlessWindow window;
        SetWindowIcon(window, GamePaths((root / c.data).string(), root.string()));
        EXPECT_EQ(window.Icon().width, c.side) << c.data;
        EXPECT_EQ(window.Icon().height, c.side) << c.data;
        // RGBA uses four bytes per pixel, so a 128-pixel square gives 128 * 128 * 4 = 65536 bytes,
        // and a rejected icon leaves the buffer empty.
        EXPECT_EQ(window.Icon().rgba.size(), static_cast<size_t>(c.side * c.side * 4)) << c.data;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace gw
