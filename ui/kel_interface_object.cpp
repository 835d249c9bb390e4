/*
 * Forms the base of every window and control, covering position, size, alignment, picture
 * placement and dirty tracking. Position is kept twice: left_/top_ relative to the parent, and
 * AbsLeft/AbsTop on screen, which UpdatePosition derives. Alignment and autosize override the
 * setters, so an aligned axis ignores position setters and autosize ignores size setters.
 * Invalidate records the area from before a change so it can be redrawn. Input handlers do nothing
 * except MouseMove, which tracks hovering.
 */
#include "ui/kel_interface_object.h"

#include <algorithm>

#include "ui/kel_form.h"
#include "ui/kel_interface_engine.h"

namespace gw {

TKelInterfaceObject::TKelInterfaceObject() = default;

// The geometry, picture, alignment and event fields are copied only from another interface object.
// Any other source copies just the base fields.
void TKelInterfaceObject::Assign(const TKelObject& source) {
    TKelObject::Assign(source);
    const auto* src = dynamic_cast<const TKelInterfaceObject*>(&source);
    if (src == nullptr) {
        return;
    }
    left_ = src->left_;
    top_ = src->top_;
    AbsLeft = src->AbsLeft;
    AbsTop = src->AbsTop;
    autoSize_ = src->autoSize_;
    picture_ = src->picture_;
    pictureHAlign_ = src->pictureHAlign_;
    pictureVAlign_ = src->pictureVAlign_;
    PictureLeft = src->PictureLeft;
    PictureTop = src->PictureTop;
    pictureAlpha_ = src->pictureAlpha_;
    width_ = src->width_;
    height_ = src->height_;
    hAlign_ = src->hAlign_;
    vAlign_ = src->vAlign_;
    shiftLeft_ = src->shiftLeft_;
    shiftTop_ = src->shiftTop_;
    visible_ = src->visible_;
    OnKeyDown = src->OnKeyDown;
    OnKeyPress = src->OnKeyPress;
    OnKeyUp = src->OnKeyUp;
    OnMouseDown = src->OnMouseDown;
    OnMouseMove = src->OnMouseMove;
    OnMouseUp = src->OnMouseUp;
    OnMouseWheel = src->OnMouseWheel;
    SoundKeyDown = src->SoundKeyDown;
    SoundKeyPress = src->SoundKeyPress;
    SoundKeyUp = src->SoundKeyUp;
    SoundMouseDown = src->SoundMouseDown;
    SoundMouseMove = src->SoundMouseMove;
    SoundMouseUp = src->SoundMouseUp;
    SoundMouseWheel = src->SoundMouseWheel;
}

// Returns nullptr when the object has no engine or the engine is not an interface engine. Graphic,
// QueueEvent and MarkBumpDirty then do nothing.
TKelInterfaceEngine* TKelInterfaceObject::InterfaceEngine() const {
    return dynamic_cast<TKelInterfaceEngine*>(Engine);
}

IKelGraphic* TKelInterfaceObject::Graphic() const {
    TKelInterfaceEngine* engine = InterfaceEngine();
    return engine != nullptr ? engine->Graphic : nullptr;
}

TKelInterfaceObject* TKelInterfaceObject::ParentObject() const {
    return dynamic_cast<TKelInterfaceObject*>(Parent);
}

TKelForm* TKelInterfaceObject::ParentForm() const { return dynamic_cast<TKelForm*>(Parent); }

// Both sizes are zeroed first, so an empty name or a missing graphic yields 0x0.
void TKelInterfaceObject::PictureSize(const std::string& picture, int& width, int& height) const {
    width = 0;
    height = 0;
    if (IKelGraphic* graphic = Graphic(); graphic != nullptr && !picture.empty()) {
        graphic->GetPictureSize(width, height, picture);
    }
}

void TKelInterfaceObject::QueueEvent(const std::string& sound, const std::string& script) {
    if (TKelInterfaceEngine* engine = InterfaceEngine()) {
        // The script is queued under the object's name. It runs when the engine next executes
        // scripts, which the engine's input calls do after the handler returns.
        engine->AddScript(Name(), TKelInterfaceEngine::EventScript(sound, script));
    }
}

void TKelInterfaceObject::MarkBumpDirty() {
    if (TKelInterfaceEngine* engine = InterfaceEngine()) {
        engine->BumpDirty = true;
    }
}

void TKelInterfaceObject::Invalidate() {
    // Only the first call before ResetDirty records the bounds, so SavedRect keeps the area from
    // before the whole series of changes.
    if (!Dirty) {
        SavedRect = Bounds();
        Dirty = true;
    }
}

void TKelInterfaceObject::MarkDirty(const TKelRect& savedRect) {
    if (Dirty) {
        // Already dirty: keep both areas, or the earlier one would never be redrawn.
        SavedRect = {std::min(SavedRect.left, savedRect.left), std::min(SavedRect.top, savedRect.top),
                     std::max(SavedRect.right, savedRect.right), std::max(SavedRect.bottom, savedRect.bottom)};
    } else {
        SavedRect = savedRect;
    }
    Dirty = true;
}

void TKelInterfaceObject::ResetDirty() {
    Dirty = false;
    SavedRect = {};
}

// Right and bottom are exclusive, as in IsInside: width 10 at x 5 covers 5 through 14.
TKelRect TKelInterfaceObject::Bounds() const { return {AbsLeft, AbsTop, AbsLeft + width_, AbsTop + height_}; }

bool TKelInterfaceObject::IsInside(int x, int y) const {
    return AbsLeft <= x && x < AbsLeft + width_ && AbsTop <= y && y < AbsTop + height_;
}

void TKelInterfaceObject::SetPosition(int x, int y) {
    // An alignment on either axis blocks both coordinates.
    if (hAlign_ != haNone || vAlign_ != vaNone) {
        return;
    }
    Invalidate();
    left_ = x;
    top_ = y;
    UpdatePosition();
}

void TKelInterfaceObject::UpdatePosition() {
    // The parent's absolute position is read as it currently stands, so a parent must be updated
    // before its children.
    if (TKelInterfaceObject* parent = ParentObject()) {
        AbsLeft = parent->AbsLeft + left_;
        AbsTop = parent->AbsTop + top_;
    } else {
        AbsLeft = left_;
        AbsTop = top_;
    }
}

void TKelInterfaceObject::ApplyAlign() {
    // With neither a parent nor an engine, the 800x600 default is used.
    int pw = TKelInterfaceEngine::kDefaultScreenWidth;
    int ph = TKelInterfaceEngine::kDefaultScreenHeight;
    if (TKelInterfaceObject* parent = ParentObject()) {
        pw = parent->Width();
        ph = parent->Height();
    } else if (TKelInterfaceEngine* engine = InterfaceEngine()) {
        pw = engine->ScreenWidth;
        ph = engine->ScreenHeight;
    }
    switch (hAlign_) {
        case haNone: break;
        case haLeft: left_ = shiftLeft_; break;
        // For example, a parent 800 wide, width 200 and shift 10 gives 400 - 100 + 10 = 310. Each
        // half is rounded down by integer division.
        case haCenter: left_ = pw / 2 - width_ / 2 + shiftLeft_; break;
        case haRight: left_ = pw - width_ + shiftLeft_; break;
        // Justify stretches across the parent only without autosize; otherwise left_ and width_
        // stay unchanged.
        case haJustify:
            if (autoSize_ == asNone) {
                left_ = 0;
                width_ = pw;
            }
            break;
    }
    switch (vAlign_) {
        case vaNone: break;
        case vaTop: top_ = shiftTop_; break;
        case vaCenter: top_ = ph / 2 - height_ / 2 + shiftTop_; break;
        case vaBottom: top_ = ph - height_ + shiftTop_; break;
        case vaJustify:
            if (autoSize_ == asNone) {
                top_ = 0;
                height_ = ph;
            }
            break;
    }
}

void TKelInterfaceObject::UpdatePicturePosition() {
    if (picture_.empty()) {
        return;
    }
    int pw = 0;
    int ph = 0;
    PictureSize(picture_, pw, ph);
    // An empty or unknown picture keeps the previous PictureLeft and PictureTop.
    if (pw < 1 || ph < 1) {
        return;
    }
    switch (pictureHAlign_) {
        case phaLeft: PictureLeft = pictureShiftLeft_; break;
        case phaCenter: PictureLeft = width_ / 2 - pw / 2 + pictureShiftLeft_; break;
        case phaRight: PictureLeft = width_ - pw + pictureShiftLeft_; break;
    }
    switch (pictureVAlign_) {
        case pvaTop: PictureTop = pictureShiftTop_; break;
        case pvaCenter: PictureTop = height_ / 2 - ph / 2 + pictureShiftTop_; break;
        case pvaBottom: PictureTop = height_ - ph + pictureShiftTop_; break;
    }
}

void TKelInterfaceObject::AutoSizeToPicture() {
    if (autoSize_ != asPicture || picture_.empty()) {
        return;
    }
    int pw = 0;
    int ph = 0;
    PictureSize(picture_, pw, ph);
    // The size changes only when the graphic reports a positive width and height.
    if (pw >= 1 && ph >= 1) {
        width_ = pw;
        height_ = ph;
    }
}

void TKelInterfaceObject::Refresh() {
    // The order matters. Size comes first because alignment uses width and height, the absolute
    // position uses the aligned left and top, and picture placement uses the final size.
    AutoSizeToPicture();
    ApplyAlign();
    UpdatePosition();
    UpdatePicturePosition();
    PictureSize(picture_, PictureWidth, PictureHeight);
}

void TKelInterfaceObject::Realign() {
    Invalidate();
    ApplyAlign();
    UpdatePosition();
}

void TKelInterfaceObject::SetLeft(int value) {
    if (hAlign_ != haNone) {
        return;
    }
    Invalidate();
    left_ = value;
    UpdatePosition();
}

void TKelInterfaceObject::SetTop(int value) {
    if (vAlign_ != vaNone) {
        return;
    }
    Invalidate();
    top_ = value;
    UpdatePosition();
}

void TKelInterfaceObject::SetWidth(int value) {
    if (autoSize_ != asNone) {
        return;
    }
    Invalidate();
    width_ = value;
    ApplyAlign();
    UpdatePosition();
    UpdatePicturePosition();
}

void TKelInterfaceObject::SetHeight(int value) {
    if (autoSize_ != asNone) {
        return;
    }
    Invalidate();
    height_ = value;
    ApplyAlign();
    UpdatePosition();
    UpdatePicturePosition();
}

void TKelInterfaceObject::SetPicture(const std::string& value) {
    picture_ = value;
    // For any other autosize mode the name is stored, but nothing is recomputed or invalidated.
    if (autoSize_ == asNone || autoSize_ == asPicture) {
        Invalidate();
        AutoSizeToPicture();
        ApplyAlign();
        UpdatePosition();
        UpdatePicturePosition();
        PictureSize(picture_, PictureWidth, PictureHeight);
    }
}

void TKelInterfaceObject::SetAutoSize(TKelAutoSize value) {
    autoSize_ = value;
    AutoSizeToPicture();
    Invalidate();
    // For any other mode, setting the value only invalidates the object.
    if (value == asNone || value == asPicture) {
        ApplyAlign();
        UpdatePosition();
        UpdatePicturePosition();
    }
}

void TKelInterfaceObject::SetVisible(bool value) {
    visible_ = value;
    Invalidate();
}

void TKelInterfaceObject::SetBumpMapPicture(const std::string& value) {
    bumpMapPicture_ = value;
    // CurrentBumpMap is reset to the new map as well.
    CurrentBumpMap = value;
}

void TKelInterfaceObject::SetPictureHAlign(TKelPictureHAlign value) {
    pictureHAlign_ = value;
    UpdatePicturePosition();
}

void TKelInterfaceObject::SetPictureVAlign(TKelPictureVAlign value) {
    pictureVAlign_ = value;
    UpdatePicturePosition();
}

void TKelInterfaceObject::SetPictureShiftLeft(int value) {
    pictureShiftLeft_ = value;
    UpdatePicturePosition();
}

void TKelInterfaceObject::SetPictureShiftTop(int value) {
    pictureShiftTop_ = value;
    UpdatePicturePosition();
}

void TKelInterfaceObject::SetPictureAlpha(uint8_t value) {
    pictureAlpha_ = value;
    Invalidate();
}

void TKelInterfaceObject::SetHAlign(TKelHAlign value) {
    hAlign_ = value;
    Realign();
}

void TKelInterfaceObject::SetVAlign(TKelVAlign value) {
    vAlign_ = value;
    Realign();
}

void TKelInterfaceObject::SetShiftLeft(int value) {
    shiftLeft_ = value;
    Realign();
}

void TKelInterfaceObject::SetShiftTop(int value) {
    shiftTop_ = value;
    Realign();
}

// Even an empty picture name is appended, as a blank line.
void TKelInterfaceObject::GetPictureNames(std::string& names) const { names += picture_ + "\r\n"; }

void TKelInterfaceObject::KeyDown(TKelObject*, uint16_t&, TKelShiftState) {}
void TKelInterfaceObject::KeyPress(TKelObject*, char16_t&) {}
void TKelInterfaceObject::KeyUp(TKelObject*, uint16_t&, TKelShiftState) {}
void TKelInterfaceObject::MouseDown(TKelObject*, TKelMouseButton, TKelShiftState, int, int) {}

// MouseOver is recomputed on every move, so it turns false as soon as the pointer leaves.
void TKelInterfaceObject::MouseMove(TKelObject*, TKelShiftState, int x, int y) { MouseOver = IsInside(x, y); }

void TKelInterfaceObject::MouseUp(TKelObject*, TKelMouseButton, TKelShiftState, int, int) {}
void TKelInterfaceObject::MouseWheel(TKelObject*, TKelShiftState, int, TKelPoint, bool&) {}
void TKelInterfaceObject::Advance(uint32_t) {}

void TKelInterfaceObject::Draw() {
    if (IKelGraphic* graphic = Graphic()) {
        // The picture is drawn at its offset inside the object, and nothing is drawn without a
        // graphic.
        graphic->Draw(picture_, bumpMapPicture_, BlendingMode, AbsLeft + PictureLeft, AbsTop + PictureTop,
                      pictureAlpha_, nullptr);
    }
}

}  // namespace gw
