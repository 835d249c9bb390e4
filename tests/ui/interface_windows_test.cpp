// Every window of the game's own "GullWake.li", loaded into the interface engine with the real
// fonts and pictures of the generated archive and drawn: each must lie on the screen, its
// controls inside it, and every caption must fit its box. With GW_WINDOWS_PNG set to a folder,
// each window is saved there as <name>.png for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "gfx/graphic_host.h"
#include "gfx/picture_loader.h"
#include "ui/font.h"
#include "ui/font_engine.h"
#include "ui/form.h"
#include "ui/hint.h"
#include "ui/interface_engine.h"
#include "ui/label.h"
#include "ui/rich_label.h"
#include "ui/surf_graphic.h"
#include "installed_data.h"

namespace gw {
namespace {

std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        end = end == std::string::npos ? text.size() : end;
        if (end > start) names.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return names;
}

class InterfaceWindowsTest : public InstalledDataTest {
protected:
    void SetUp() override {
        InstalledDataTest::SetUp();
        if (IsSkipped()) return;
        surfaces_ = std::make_unique<SurfaceEngine>(SurfPixelFormat::FromPlatform(platform::PixelFormat::XRGB8888), 800, 600);
        ASSERT_TRUE(surfaces_->AddEmptySurface(GraphicHost::kBackBuffer, 800, 600));
        host_ = std::make_unique<GraphicHost>(*surfaces_);
        graphic_ = std::make_unique<SurfaceUiGraphic>(host_.get());
        fonts_.Graphic = graphic_.get();
        for (const char* name : {"KelUnicode.xml", "Artistik.xml", "ArtistikDigits.xml"}) {
            fonts_.LoadFontText(FindFileInFolder(*folder_, name).Text());
        }
        ui_.Graphic = graphic_.get();
        ui_.Fonts = &fonts_;
        ui_.Host = &handlers_;
        // The pictures first, as at start-up, so the windows are laid out with their sizes.
        ui_.LoadFromText(FindFileInFolder(*folder_, "GullWake.li").Text());
        std::vector<std::string> pictures = SplitNames(fonts_.GetPictureNames() + "\r\n" + ui_.GetAllPictureNames());
        pictures.insert(pictures.end(), {"map.jpg", "GamePlay_Top.png"});
        PictureLoader(*surfaces_).LoadPictures(pictures, *folder_);
        ui_.Clear();
        ui_.LoadFromText(FindFileInFolder(*folder_, "GullWake.li").Text());
    }

    std::vector<Form*> TopWindows() const {
        std::vector<Form*> windows;
        for (int k = 0; k < ui_.Count(); ++k) {
            auto* form = dynamic_cast<Form*>(ui_.Object(k));
            if (form && !ui_.FindObject(form->ParentName)) windows.push_back(form);
        }
        return windows;
    }

    // The window drawn over the level map (the game screen over its top bar).
    RgbaImage Draw(const std::string& window) {
        surfaces_->DrawSurface("map.jpg", GraphicHost::kBackBuffer, 0, 0);
        if (window == "WGame") surfaces_->DrawSurface("GamePlay_Top.png", GraphicHost::kBackBuffer, 0, 0);
        ui_.HideModalList();
        ui_.ShowModal(window);
        ui_.Draw();
        RgbaImage frame = BackBufferImage(*surfaces_);
        if (const char* dir = std::getenv("GW_WINDOWS_PNG")) {
            SavePng(frame, std::filesystem::path(dir) / (window + ".png"));
        }
        return frame;
    }

    int FontHeight(const std::string& name) const {
        const auto* font = dynamic_cast<const Font*>(fonts_.FindObject(name));
        return font ? font->Height() : 0;
    }

    // Why the caption does not fit its label, or "" when it does.
    std::string CaptionProblem(const Label& label) const {
        if (label.Caption().empty()) return "";
        if (const auto* rich = dynamic_cast<const RichLabel*>(&label)) {
            return rich->LayoutHeight() <= label.Height() - label.TextShiftTop() ? "" : "text taller than its box";
        }
        const int height = FontHeight(label.FontName());
        if (height == 0) return "no font \"" + label.FontName() + "\"";
        if (label.Lines().empty()) return "no lines laid out";
        const int lines = static_cast<int>(label.Lines().size());
        if (lines * height + (lines - 1) * label.LineSpace() > label.Height() - std::max(0, label.TextShiftTop())) {
            return std::to_string(lines) + " lines do not fit a box " + std::to_string(label.Height()) + " high";
        }
        for (const LabelLine& line : label.Lines()) {
            if (line.Width > label.TextAreaWidth()) return "a word is cut: it is wider than the box";
        }
        return "";
    }

    void ForEachControl(const Form& window, const std::function<void(InterfaceObject&, const Form&)>& visit) const {
        for (InterfaceObject* control : window.Controls) {
            visit(*control, window);
            if (const auto* inner = dynamic_cast<const Form*>(control)) ForEachControl(*inner, visit);
        }
    }

    std::unique_ptr<SurfaceEngine> surfaces_;
    std::unique_ptr<GraphicHost> host_;
    std::unique_ptr<SurfaceUiGraphic> graphic_;
    FontEngine fonts_;
    PublishedMethods handlers_;
    InterfaceEngine ui_;
};

TEST_F(InterfaceWindowsTest, EveryWindowLiesOnTheScreenWithItsControlsInside) {
    const std::vector<Form*> windows = TopWindows();
    ASSERT_GT(windows.size(), 30u);
    for (Form* window : windows) {
        Draw(window->Name());
        EXPECT_TRUE(window->AbsLeft >= 0 && window->AbsTop >= 0 && window->AbsLeft + window->Width() <= 800 &&
                    window->AbsTop + window->Height() <= 600)
            << window->Name() << " leaves the screen";
        ForEachControl(*window, [&](InterfaceObject& control, const Form& parent) {
            EXPECT_TRUE(control.AbsLeft >= parent.AbsLeft && control.AbsTop >= parent.AbsTop &&
                        control.AbsLeft + control.Width() <= parent.AbsLeft + parent.Width() &&
                        control.AbsTop + control.Height() <= parent.AbsTop + parent.Height())
                << control.Name() << " sticks out of " << parent.Name();
        });
    }
}

TEST_F(InterfaceWindowsTest, EveryCaptionFitsItsBox) {
    for (Form* window : TopWindows()) {
        ForEachControl(*window, [&](InterfaceObject& control, const Form&) {
            if (const auto* label = dynamic_cast<const Label*>(&control)) {
                EXPECT_EQ(CaptionProblem(*label), "") << label->Name() << ": \"" << label->Caption() << "\"";
            }
        });
    }
}

// The game fills these at run time; the longest values they take must fit too.
TEST_F(InterfaceWindowsTest, NumbersAndNamesTheGameWritesFit) {
    const struct {
        const char* object;
        const char* caption;
    } cases[] = {
        {"WGame_LScoreCount", "1234567"},
        {"WGame_LLevelCount", "12 - 10"},
        {"WBetweenLevel_LLevel", "Level 12 - 10"},
        {"WGameComplete_LYourScoreCount", "1234567"},
        {"WChangePlayer_LScoreCount", "1234567"},
        {"WTitle_LWelcome", "Ahoy, Marianne-Louise Gull"},
    };
    for (const auto& c : cases) {
        ui_.SetProp(c.object, "Caption", c.caption);
        const auto* label = dynamic_cast<const Label*>(ui_.FindObject(c.object));
        ASSERT_NE(label, nullptr) << c.object;
        EXPECT_EQ(label->Lines().size(), 1u) << c.object << " wraps \"" << c.caption << "\"";
        EXPECT_EQ(CaptionProblem(*label), "") << c.object;
    }
}

TEST_F(InterfaceWindowsTest, TheHintsFitTheirBubbles) {
    for (const std::string prefix : {"WGame_Hint", "WGame_HWarning"}) {
        for (int k = 1; k <= (prefix == "WGame_Hint" ? 10 : 4); ++k) {
            auto* hint = dynamic_cast<Hint*>(ui_.FindObject(prefix + std::to_string(k)));
            ASSERT_NE(hint, nullptr) << prefix << k;
            EXPECT_LE(hint->LayoutHeight() + hint->TextShiftTop(), 124) << hint->Name() << ": " << hint->Caption();
            EXPECT_LE(hint->LayoutWidth() + hint->TextShiftLeft(), 172) << hint->Name();
        }
    }
    ui_.SetProp("WGame_Hint2", "Visible", "true");
    ui_.SetProp("WGame_Hint2", "Left", "213");
    ui_.SetProp("WGame_Hint2", "Top", "85");
    Draw("WGame");
}

}  // namespace
}  // namespace gw
