// The game window's fonts: the font engine draws through the interface's drawing host and the
// text controls find their fonts in it.
#include "assets/file_folder.h"
#include "core/log.h"
#include "shell/game_window.h"

namespace gw {

FontEngine& GameWindow::Fonts() {
    if (!fontEngine_) {
        fontEngine_ = std::make_unique<FontEngine>();
        InterfaceEngine& ui = Interface();
        fontEngine_->Graphic = ui.Graphic;
        ui.Fonts = fontEngine_.get();
    }
    return *fontEngine_;
}

// "KelUnicode.xml", "Artistik.xml" and "ArtistikDigits.xml" from the archive. A font file that
// does not read raises its error to the caller; a missing one is logged and the others load.
void GameWindow::LoadFonts() {
    FontEngine& fonts = Fonts();
    if (!archive_) {
        return;
    }
    bool all = true;
    for (const char* name : {"KelUnicode.xml", "Artistik.xml", "ArtistikDigits.xml"}) {
        if (archive_->IndexOf(name) < 0) {
            WriteLog(std::string("Font file not found: ") + name);
            all = false;
            continue;
        }
        fonts.LoadFontText(FindFileInFolder(*archive_, name).Text());
    }
    if (all) {
        WriteLog("Kel Font Loaded Ok...");
    }
}

}  // namespace gw
