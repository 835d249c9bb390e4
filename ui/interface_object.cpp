/*
 * Implements the shared geometry, picture placement, redraw bookkeeping and default input of
 * interface objects. Positions are kept relative to the parent in left_/top_ and turned into
 * screen coordinates in AbsLeft/AbsTop. Alignment rewrites the relative position, or with justify
 * the size, against the parent, the screen or default constants. Geometry setters call Invalidate
 * before they change anything, so SavedRect holds the area from before the frame's first change
 * until the engine clears it after drawing.
 */
#include "ui/interface_object.h"

#include <algorithm>

#include "ui/form.h"
#include "ui/interface_engine.h"

namespace gw {

InterfaceObject::InterfaceObject() = default;

// A source that is not an InterfaceObject copies only the NamedObject part. Style, BlendingMode,
// OnDblClick, the bump map, the picture shifts and the redraw and pointer state are not copied.
void InterfaceObject::Assign(const NamedObject& source) {
    NamedObject::Assign(source);
    const auto* src = dynamic_cast<const InterfaceObject*>(&source);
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

// Gives nullptr when Engine is not an InterfaceEngine; the helpers below then act as if there were
// no host.
InterfaceEngine* InterfaceObject::Interface() const {
    return dynamic_cast<InterfaceEngine*>(Engine);
}

UiGraphic* InterfaceObject::Graphic() const {
    InterfaceEngine* engine = Interface();
    return engine != nullptr ? engine->Graphic : nullptr;
}

InterfaceObject* InterfaceObject::ParentObject() const {
    return dynamic_cast<InterfaceObject*>(Parent);
}

Form* InterfaceObject::ParentForm() const { return dynamic_cast<Form*>(Parent); }

void InterfaceObject::PictureSize(const std::string& picture, int& width, int& height) const {
    // Zeroed first so an empty name or a missing host gives 0 x 0, which callers read as an
    // unknown size.
    width = 0;
    height = 0;
    if (UiGraphic* graphic = Graphic(); graphic != nullptr && !picture.empty()) {
        graphic->GetPictureSize(width, height, picture);
    }
}

void InterfaceObject::QueueEvent(const std::string& sound, const std::string& script) {
    if (InterfaceEngine* engine = Interface()) {
        engine->AddScript(Name(), InterfaceEngine::EventScript(sound, script));
    }
}

void InterfaceObject::MarkBumpDirty() {
    if (InterfaceEngine* engine = Interface()) {
        engine->BumpDirty = true;
    }
}

void InterfaceObject::Invalidate() {
    // Only the first call in a frame saves the area. Moving from A to B to C leaves SavedRect at A
    // while Bounds gives C, so both ends get redrawn.
    if (!Dirty) {
        SavedRect = Bounds();
        Dirty = true;
    }
}

// Example: a saved {0,0,10,10} and a new {5,5,20,20} give {0,0,20,20}.
void InterfaceObject::MarkDirty(const Rect& savedRect) {
    if (Dirty) {
        // Already dirty: keep both areas, or the earlier one would never be redrawn.
        SavedRect = {std::min(SavedRect.left, savedRect.left), std::min(SavedRect.top, savedRect.top),
                     std::max(SavedRect.right, savedRect.right), std::max(SavedRect.bottom, savedRect.bottom)};
    } else {
        SavedRect = savedRect;
    }
    Dirty = true;
}

void InterfaceObject::ResetDirty() {
    Dirty = false;
    SavedRect = {};
}

// Right and bottom lie one past the object, matching IsInside: with AbsLeft 10 and width 5, x from
// 10 to 14 is inside and 15 is not.
Rect InterfaceObject::Bounds() const { return {AbsLeft, AbsTop, AbsLeft + width_, AbsTop + height_}; }

bool InterfaceObject::IsInside(int x, int y) const {
    return AbsLeft <= x && x < AbsLeft + width_ && AbsTop <= y && y < AbsTop + height_;
}

void InterfaceObject::SetPosition(int x, int y) {
    // Either alignment blocks the whole move, not just the aligned axis.
    if (hAlign_ != haNone || vAlign_ != vaNone) {
        return;
    }
    Invalidate();
    left_ = x;
    top_ = y;
    UpdatePosition();
}

// Uses the parent's current AbsLeft/AbsTop, so a parent must be placed before its children;
// children are not updated from here.
void InterfaceObject::UpdatePosition() {
    if (InterfaceObject* parent = ParentObject()) {
        AbsLeft = parent->AbsLeft + left_;
        AbsTop = parent->AbsTop + top_;
    } else {
        AbsLeft = left_;
        AbsTop = top_;
    }
}

void InterfaceObject::ApplyAlign() {
    // The reference size is the parent's size, else the engine's screen size, else the default
    // constants when there is no engine.
    int pw = InterfaceEngine::kDefaultScreenWidth;
    int ph = InterfaceEngine::kDefaultScreenHeight;
    if (InterfaceObject* parent = ParentObject()) {
        pw = parent->Width();
        ph = parent->Height();
    } else if (InterfaceEngine* engine = Interface()) {
        pw = engine->ScreenWidth;
        ph = engine->ScreenHeight;
    }
    switch (hAlign_) {
        case haNone: break;
        case haLeft: left_ = shiftLeft_; break;
        // Each half is rounded down on its own: pw 801 and width 201 give 400 - 100 = 300 before
        // the shift. With pw 800, width 200 and shift 10, centre gives 310 and right gives 610.
        case haCenter: left_ = pw / 2 - width_ / 2 + shiftLeft_; break;
        case haRight: left_ = pw - width_ + shiftLeft_; break;
        // Justify fills the reference size and ignores the shift, and only for objects that are
        // not auto-sized.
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

void InterfaceObject::UpdatePicturePosition() {
    if (picture_.empty()) {
        return;
    }
    int pw = 0;
    int ph = 0;
    PictureSize(picture_, pw, ph);
    // An unknown picture size keeps the previous picture position, which is relative to the
    // object, not the screen.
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

void InterfaceObject::AutoSizeToPicture() {
    if (autoSize_ != asPicture || picture_.empty()) {
        return;
    }
    int pw = 0;
    int ph = 0;
    PictureSize(picture_, pw, ph);
    // An unknown size keeps the current width and height.
    if (pw >= 1 && ph >= 1) {
        width_ = pw;
        height_ = ph;
    }
}

// The order is needed: the picture size feeds alignment, alignment feeds the screen position, and
// the size feeds picture placement. Nothing is invalidated here.
void InterfaceObject::Refresh() {
    AutoSizeToPicture();
    ApplyAlign();
    UpdatePosition();
    UpdatePicturePosition();
    PictureSize(picture_, PictureWidth, PictureHeight);
}

void InterfaceObject::Realign() {
    Invalidate();
    ApplyAlign();
    UpdatePosition();
}

void InterfaceObject::SetLeft(int value) {
    // Ignored while horizontally aligned, since ApplyAlign sets left_ then; SetTop does the same
    // for vertical alignment.
    if (hAlign_ != haNone) {
        return;
    }
    Invalidate();
    left_ = value;
    UpdatePosition();
}

void InterfaceObject::SetTop(int value) {
    if (vAlign_ != vaNone) {
        return;
    }
    Invalidate();
    top_ = value;
    UpdatePosition();
}

void InterfaceObject::SetWidth(int value) {
    // Ignored in any auto-size mode. The new width is realigned because centre, right and picture
    // placement depend on it.
    if (autoSize_ != asNone) {
        return;
    }
    Invalidate();
    width_ = value;
    ApplyAlign();
    UpdatePosition();
    UpdatePicturePosition();
}

void InterfaceObject::SetHeight(int value) {
    if (autoSize_ != asNone) {
        return;
    }
    Invalidate();
    height_ = value;
    ApplyAlign();
    UpdatePosition();
    UpdatePicturePosition();
}

void InterfaceObject::SetPicture(const std::string& value) {
    picture_ = value;
    // The name is stored in every mode, but with asCaption no layout runs and nothing is
    // invalidated.
    if (autoSize_ == asNone || autoSize_ == asPicture) {
        Invalidate();
        AutoSizeToPicture();
        ApplyAlign();
        UpdatePosition();
        UpdatePicturePosition();
        PictureSize(picture_, PictureWidth, PictureHeight);
    }
}

void InterfaceObject::SetAutoSize(AutoSizeMode value) {
    // With asCaption only the mode is stored and the area noted; no realignment runs.
    autoSize_ = value;
    AutoSizeToPicture();
    Invalidate();
    if (value == asNone || value == asPicture) {
        ApplyAlign();
        UpdatePosition();
        UpdatePicturePosition();
    }
}

void InterfaceObject::SetVisible(bool value) {
    visible_ = value;
    Invalidate();
}

void InterfaceObject::SetBumpMapPicture(const std::string& value) {
    // Replaces the current bump map too, without setting the engine's BumpDirty.
    bumpMapPicture_ = value;
    CurrentBumpMap = value;
}

// The picture placement setters move the picture without invalidating the object.
void InterfaceObject::SetPictureHAlign(PictureHorizontalAlign value) {
    pictureHAlign_ = value;
    UpdatePicturePosition();
}

void InterfaceObject::SetPictureVAlign(PictureVerticalAlign value) {
    pictureVAlign_ = value;
    UpdatePicturePosition();
}

void InterfaceObject::SetPictureShiftLeft(int value) {
    pictureShiftLeft_ = value;
    UpdatePicturePosition();
}

void InterfaceObject::SetPictureShiftTop(int value) {
    pictureShiftTop_ = value;
    UpdatePicturePosition();
}

void InterfaceObject::SetPictureAlpha(uint8_t value) {
    pictureAlpha_ = value;
    Invalidate();
}

void InterfaceObject::SetHAlign(HorizontalAlign value) {
    hAlign_ = value;
    Realign();
}

void InterfaceObject::SetVAlign(VerticalAlign value) {
    vAlign_ = value;
    Realign();
}

void InterfaceObject::SetShiftLeft(int value) {
    shiftLeft_ = value;
    Realign();
}

void InterfaceObject::SetShiftTop(int value) {
    shiftTop_ = value;
    Realign();
}

// An empty picture still appends a separator; GetAllPictureNames drops the empty name.
void InterfaceObject::GetPictureNames(std::string& names) const { names += picture_ + "\r\n"; }

void InterfaceObject::KeyDown(NamedObject*, uint16_t&, ShiftState) {}
void InterfaceObject::KeyPress(NamedObject*, char16_t&) {}
void InterfaceObject::KeyUp(NamedObject*, uint16_t&, ShiftState) {}
void InterfaceObject::MouseDown(NamedObject*, MouseButton, ShiftState, int, int) {}

// Hover is only tracked here; nothing is invalidated.
void InterfaceObject::MouseMove(NamedObject*, ShiftState, int x, int y) { MouseOver = IsInside(x, y); }

void InterfaceObject::MouseUp(NamedObject*, MouseButton, ShiftState, int, int) {}
void InterfaceObject::MouseWheel(NamedObject*, ShiftState, int, Point, bool&) {}
void InterfaceObject::Advance(uint32_t) {}

void InterfaceObject::Draw() {
    if (UiGraphic* graphic = Graphic()) {
        // The picture goes at the object's screen position plus its picture offset.
        graphic->Draw(picture_, bumpMapPicture_, BlendingMode, AbsLeft + PictureLeft, AbsTop + PictureTop,
                      pictureAlpha_, nullptr);
    }
}

void InterfaceObject::ResetInput() {
    // Invalidates only when hover was on, so a reset without hover changes nothing.
    if (MouseOver) {
        MouseOver = false;
        Invalidate();
    }
}

}  // namespace gw
