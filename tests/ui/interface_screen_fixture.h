/*
 * Provides a test fixture that runs the game's interface text in a real 800 x 600 surface engine,
 * with the three font files and every picture the fonts and windows name. SetUp must build the
 * graphic before the fonts and both before the interface, which gets the graphic, the fonts and
 * the handler table as raw pointers. Each handler from the game's handler list logs "name@top
 * window" into calls_, and each sound the graphic plays is appended to sounds_. The helpers click
 * controls, read the modal stack, list the top-level windows, draw one window over the map and
 * explain why a label's caption does not fit.
 */
#pragma once
// The game's own "GullWake.li" loaded into the interface engine with the real fonts and pictures
// of the generated archive, every handler the game publishes recorded with the window on top
// when it ran, and the sounds the controls play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "core/xml_parser.h"
#include "core/xml_text.h"
#include "gfx/graphic_host.h"
#include "gfx/picture_loader.h"
#include "ui/font.h"
#include "ui/font_engine.h"
#include "ui/form.h"
#include "ui/interface_engine.h"
#include "ui/label.h"
#include "ui/rich_label.h"
#include "ui/surf_graphic.h"
#include "installed_data.h"

namespace gw {

// Splits on CRLF only and drops empty pieces, so "a\r\n\r\nb\r\n" gives {"a", "b"}; a lone "\n"
// stays inside a name.
inline std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        end = end == std::string::npos ? text.size() : end;
        if (end > start) names.push_back(text.substr(start, end - start));
        // When the last piece has no CRLF, end is the text size and start jumps past it, which
        // ends the loop.
        start = end + 2;
    }
    return names;
}

class InterfaceScreenTest : public InstalledDataTest {
protected:
    void SetUp() override {
        InstalledDataTest::SetUp();
        // Returns before anything reads folder_ when the base SetUp has marked the test skipped.
        if (IsSkipped()) return;
        surfaces_ = std::make_unique<SurfaceEngine>(SurfPixelFormat::FromPlatform(platform::PixelFormat::XRGB8888), 800, 600);
        // ASSERT_TRUE in a void SetUp returns at once on failure, leaving the later members unset.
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
        // Both lists are joined with a CRLF so one split covers them; if either list is empty the
        // extra CRLF only makes an empty piece, which SplitNames drops.
        std::vector<std::string> pictures = SplitNames(fonts_.GetPictureNames() + "\r\n" + ui_.GetAllPictureNames());
        // Draw uses these two backgrounds, and neither font nor window names them, so they are
        // added here.
        pictures.insert(pictures.end(), {"map.jpg", "GamePlay_Top.png"});
        PictureLoader(*surfaces_).LoadPictures(pictures, *folder_);
        // Discards the windows laid out before their pictures were loaded, so the second load sees
        // the picture sizes.
        ui_.Clear();
        ui_.LoadFromText(FindFileInFolder(*folder_, "GullWake.li").Text());
        PublishHandlers();
        graphic_->OnPlaySound = [this](const std::string& name) { sounds_.push_back(name); };
    }

    // Every handler of the list the game publishes, recording "name@top window" when called.
    void PublishHandlers() {
        // If the file cannot be opened the read text is empty and no handler is published.
        std::ifstream file(std::filesystem::path(GW_SOURCE_DIR) / "content/interface/handlers.txt");
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        for (const std::string& line : SplitTextLines(text)) {
            const std::string name = Trim(line);
            if (name.empty() || name[0] == '#') continue;
            // The name is captured by value so each handler logs its own name, and the top window
            // is looked up when the handler runs, not when it is published.
            handlers_.Publish(name, [this, name] {
                const InterfaceObject* top = ui_.TopModal();
                calls_.push_back(name + "@" + (top ? top->Name() : std::string("none")));
            });
        }
    }

    // A left click at the centre of the named control.
    void Click(const std::string& control) {
        const auto* object = dynamic_cast<const InterfaceObject*>(ui_.FindObject(control));
        ASSERT_NE(object, nullptr) << control;
        // Integer halves, so a control at AbsLeft 100 and 51 wide is clicked at x = 125.
        const int x = object->AbsLeft + object->Width() / 2;
        const int y = object->AbsTop + object->Height() / 2;
        // Move, press and release at the same point, in the order a real click arrives.
        ui_.MouseMove(nullptr, 0, x, y);
        ui_.MouseDown(nullptr, mbLeft, ssLeft, x, y);
        ui_.MouseUp(nullptr, mbLeft, 0, x, y);
    }

    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const InterfaceObject* window : ui_.ModalStack()) names.push_back(window->Name());
        return names;
    }

    // A form counts as top-level when its ParentName finds no object in the engine.
    std::vector<Form*> TopWindows() const {
        std::vector<Form*> windows;
        for (int k = 0; k < ui_.Count(); ++k) {
            auto* form = dynamic_cast<Form*>(ui_.Object(k));
            if (form && !ui_.FindObject(form->ParentName)) windows.push_back(form);
        }
        return windows;
    }

    // The window drawn over the level map (the game screen over its top bar).
    // With GW_WINDOWS_PNG set, saved as <prefix><window>.png.
    RgbaImage Draw(const std::string& window, const std::string& prefix = "") {
        // The background is redrawn first each time, so nothing from an earlier window's frame
        // remains.
        surfaces_->DrawSurface("map.jpg", GraphicHost::kBackBuffer, 0, 0);
        if (window == "WGame") surfaces_->DrawSurface("GamePlay_Top.png", GraphicHost::kBackBuffer, 0, 0);
        // Hides every shown modal window, so the frame holds only the one asked for.
        ui_.HideModalList();
        ui_.ShowModal(window);
        ui_.Draw();
        RgbaImage frame = BackBufferImage(*surfaces_);
        if (const char* dir = std::getenv("GW_WINDOWS_PNG")) {
            SavePng(frame, std::filesystem::path(dir) / (prefix + window + ".png"));
        }
        return frame;
    }

    int FontHeight(const std::string& name) const {
        const auto* font = dynamic_cast<const Font*>(fonts_.FindObject(name));
        // 0 means the name is not a loaded font, which CaptionProblem reports as "no font".
        return font ? font->Height() : 0;
    }

    // Why the caption does not fit its label, or "" when it does.
    std::string CaptionProblem(const Label& label) const {
        if (label.Caption().empty()) return "";
        if (const auto* rich = dynamic_cast<const RichLabel*>(&label)) {
            // Rich labels are checked only by their laid-out height against the box height less
            // the top shift.
            return rich->LayoutHeight() <= label.Height() - label.TextShiftTop() ? "" : "text taller than its box";
        }
        const int height = FontHeight(label.FontName());
        if (height == 0) return "no font \"" + label.FontName() + "\"";
        if (label.Lines().empty()) return "no lines laid out";
        const int lines = static_cast<int>(label.Lines().size());
        // For 3 lines of a 10-high font with LineSpace 4 the block is 3*10 + 2*4 = 38 and must fit
        // in Height less the top shift; a negative shift is taken as 0 and never adds room.
        if (lines * height + (lines - 1) * label.LineSpace() > label.Height() - std::max(0, label.TextShiftTop())) {
            return std::to_string(lines) + " lines do not fit a box " + std::to_string(label.Height()) + " high";
        }
        for (const LabelLine& line : label.Lines()) {
            if (line.Width > label.TextAreaWidth()) return "a word is cut: it is wider than the box";
        }
        return "";
    }

    // Depth first: each control is visited before the controls of a form it contains, and the form
    // passed is always its direct parent.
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
    // ui_ is declared after the graphic, fonts and handler table it points to, so it is destroyed
    // before them.
    InterfaceEngine ui_;
    // Calls and sounds are never cleared by the fixture; they hold everything since SetUp.
    std::vector<std::string> calls_;
    std::vector<std::string> sounds_;
};

}  // namespace gw
