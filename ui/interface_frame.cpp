/*
 * Draws the window stack, reports the screen areas that need redrawing, advances animated
 * controls, follows screen size changes and lists the pictures in use. Draw paints bump layers
 * only while BumpDirty is set, then each visible window in stack index order, and afterwards
 * clears every object's dirty state. GetDirtyRects therefore has to run before Draw to see this
 * frame's changes. Tick touches only the top modal form.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "ui/form.h"
#include "ui/interface_engine.h"

namespace gw {

namespace {

void DrawBumpLayer(UiGraphic& graphic, const InterfaceObject& object) {
    graphic.DrawBumpMap(object.Picture(), object.CurrentBumpMap, object.AbsLeft, object.AbsTop);
}

// The controls that advance with time.
bool IsAnimated(const InterfaceObject& object) {
    // The match is on exact class names, so a derived class is advanced only if its own ClassName
    // is listed.
    static constexpr std::array<std::string_view, 3> kAnimated = {"TKelMoving", "TKelEdit", "TKelHint"};
    return std::find(kAnimated.begin(), kAnimated.end(), object.ClassName()) != kAnimated.end();
}

void AdvanceAnimated(const Form& form, uint32_t now) {
    for (InterfaceObject* control : form.Controls) {
        if (IsAnimated(*control)) {
            control->Advance(now);
        }
    }
}

// A dirty control adds its current area, and also its saved area when that differs. A clean
// control that is a form is searched for dirty controls of its own, but only one level down, since
// the recursive call passes descend as false.
void AddControlRects(const Form& form, std::vector<Rect>& rects, bool descend) {
    for (const InterfaceObject* control : form.Controls) {
        if (control->Dirty) {
            rects.push_back(control->Bounds());
            if (!(control->SavedRect == control->Bounds())) {
                rects.push_back(control->SavedRect);
            }
        } else if (const auto* inner = dynamic_cast<const Form*>(control); inner != nullptr && descend) {
            AddControlRects(*inner, rects, false);
        }
    }
}

}  // namespace

void InterfaceEngine::Draw() {
    // The stack is walked by index: a host callback may open or close windows.
    if (Graphic != nullptr && !modalStack_.empty() && BumpDirty) {
        for (size_t i = 0; i < modalStack_.size(); ++i) {
            InterfaceObject* window = modalStack_[i];
            if (!window->Visible()) {
                continue;
            }
            DrawBumpLayer(*Graphic, *window);
            if (auto* form = dynamic_cast<Form*>(window)) {
                for (InterfaceObject* control : form->Controls) {
                    if (control->Visible()) {
                        DrawBumpLayer(*Graphic, *control);
                    }
                }
            }
        }
        BumpDirty = false;
    }
    for (size_t i = 0; Graphic != nullptr && i < modalStack_.size(); ++i) {
        InterfaceObject* window = modalStack_[i];
        if (window->Visible()) {
            window->Draw();
            Graphic->PostFormDraw(window->Name());
        }
    }
    // After drawing, nothing is left pending: the screen dirty rectangle and the saved area of
    // every interface object are cleared, including objects in windows that are not open.
    ScreenDirtyRect = {};
    for (int i = 0; i < Count(); ++i) {
        if (auto* object = dynamic_cast<InterfaceObject*>(Object(i))) {
            object->ResetDirty();
        }
    }
}

// A dirty window adds both its saved and current area, even when they are equal, and its controls
// are not searched; a clean window's controls are.
void InterfaceEngine::GetDirtyRects(std::vector<Rect>& rects) const {
    for (const InterfaceObject* window : modalStack_) {
        if (window->Dirty) {
            rects.push_back(window->SavedRect);
            rects.push_back(window->Bounds());
        } else if (const auto* form = dynamic_cast<const Form*>(window)) {
            AddControlRects(*form, rects, true);
        }
    }
}

// Only a visible form on top advances: its animated controls and those of its visible inner forms,
// one level deep.
void InterfaceEngine::Tick(uint32_t now) {
    InterfaceObject* top = TopModal();
    auto* form = dynamic_cast<Form*>(top);
    if (form == nullptr || !form->Visible()) {
        return;
    }
    AdvanceAnimated(*form, now);
    for (InterfaceObject* control : form->Controls) {
        auto* inner = dynamic_cast<Form*>(control);
        if (inner != nullptr && inner->Visible()) {
            AdvanceAnimated(*inner, now);
        }
    }
}

void InterfaceEngine::RefreshForms() {
    for (int i = 0; i < Count(); ++i) {
        NamedObject* object = Object(i);
        // IsExactly leaves out classes derived from Form, so only plain forms are refreshed.
        if (object->IsExactly(Form::StaticClass())) {
            static_cast<Form*>(object)->Refresh();
        }
    }
}

void InterfaceEngine::UpdateScreenSize() {
    if (Graphic == nullptr) {
        return;
    }
    // Starting from the current size means a host that leaves the values untouched causes no
    // refresh.
    int width = ScreenWidth;
    int height = ScreenHeight;
    Graphic->GetScreenSize(width, height);
    if (width != ScreenWidth || height != ScreenHeight) {
        ScreenWidth = width;
        ScreenHeight = height;
        RefreshForms();
    }
}

std::string InterfaceEngine::GetAllPictureNames() const {
    std::string all;
    for (int i = 0; i < Count(); ++i) {
        if (auto* form = dynamic_cast<Form*>(Object(i))) {
            form->GetPictureNames(all);
        }
    }
    // Names are deduplicated in first-seen order and empty ones dropped: "a\r\nb\r\na\r\n" gives
    // "a\r\nb", with no trailing separator.
    std::vector<std::string> unique;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find("\r\n", start);
        end = end == std::string::npos ? all.size() : end;
        std::string name = all.substr(start, end - start);
        if (!name.empty() && std::find(unique.begin(), unique.end(), name) == unique.end()) {
            unique.push_back(std::move(name));
        }
        start = end + 2;
    }
    std::string result;
    for (const std::string& name : unique) {
        result += result.empty() ? name : "\r\n" + name;
    }
    return result;
}

}  // namespace gw
