// Feeds arbitrary bytes to the interface loader (as an interface file, then as a language file)
// and to the event script parser, then drives the loaded windows with input and a frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_error.h"
#include "ui/form.h"
#include "ui/interface_engine.h"
#include "ui/null_graphic.h"

namespace {


void DriveWindows(gw::InterfaceEngine& engine) {
    for (int i = 0; i < engine.Count(); ++i) {
        if (dynamic_cast<gw::Form*>(engine.Object(i)) != nullptr) {
            engine.ShowModal(engine.Object(i)->Name());
        }
    }
    const int points[][2] = {{10, 10}, {400, 300}, {799, 599}};
    for (const auto& p : points) {
        try {
            engine.MouseMove(nullptr, gw::ssLeft, p[0], p[1]);
            engine.MouseDown(nullptr, gw::mbLeft, gw::ssLeft, p[0], p[1]);
            engine.MouseUp(nullptr, gw::mbLeft, 0, p[0], p[1]);
            uint16_t key = gw::kKeyTab;
            engine.KeyDown(nullptr, key, 0);
        } catch (const gw::GameError&) {
            // A script's SetProp with a bad value is reported to the caller; that is expected.
        }
    }
    engine.Draw();
    std::vector<gw::Rect> rects;
    engine.GetDirtyRects(rects);
    engine.GetAllPictureNames();
    engine.HideModalList();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    gw::NullUiGraphic graphic;
    gw::PublishedMethods host;
    int calls = 0;
    host.Publish("Handler", [&] { ++calls; });
    gw::InterfaceEngine engine;
    engine.Graphic = &graphic;
    engine.Host = &host;
    engine.LoadFromText(text);
    DriveWindows(engine);
    engine.LoadOverlayText(text);
    engine.RestoreProperties();
    engine.AddScript("fuzz", text);
    try {
        engine.ExecuteScripts();
    } catch (const gw::GameError&) {
    }
    // Every deletion removes at least the named object, so this ends.
    while (engine.Count() > 0) {
        engine.DeleteObject(engine.Object(engine.Count() - 1)->Name());
    }
    return 0;
}
