#pragma once

#include <cstdint>
#include <string>

#include "core/named_object.h"
#include "ui/ui_graphic.h"
#include "ui/input_types.h"

namespace gw {

class InterfaceEngine;
class Form;

enum AutoSizeMode : int { asNone, asPicture, asCaption };
enum PictureHorizontalAlign : int { phaLeft, phaCenter, phaRight };
enum PictureVerticalAlign : int { pvaTop, pvaCenter, pvaBottom };
enum HorizontalAlign : int { haNone, haLeft, haCenter, haRight, haJustify };
enum VerticalAlign : int { vaNone, vaTop, vaCenter, vaBottom, vaJustify };

// Common base of windows and controls: geometry aligned against the parent or the screen, a
// picture and its placement, visibility, redraw bookkeeping, hit testing, drawing and input.
// Everything it draws or measures goes through the engine's UiGraphic host.
class InterfaceObject : public NamedObject {
public:
    InterfaceObject();
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void Assign(const NamedObject& source) override;

    // Setters with the effects of the published properties.
    virtual void SetLeft(int value);
    virtual void SetTop(int value);
    virtual void SetWidth(int value);
    virtual void SetHeight(int value);
    virtual void SetPicture(const std::string& value);
    virtual void SetAutoSize(AutoSizeMode value);
    virtual void SetVisible(bool value);
    void SetBumpMapPicture(const std::string& value);
    void SetPictureHAlign(PictureHorizontalAlign value);
    void SetPictureVAlign(PictureVerticalAlign value);
    void SetPictureShiftLeft(int value);
    void SetPictureShiftTop(int value);
    void SetPictureAlpha(uint8_t value);
    void SetHAlign(HorizontalAlign value);
    void SetVAlign(VerticalAlign value);
    void SetShiftLeft(int value);
    void SetShiftTop(int value);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Picture() const { return picture_; }
    const std::string& BumpMapPicture() const { return bumpMapPicture_; }
    AutoSizeMode AutoSize() const { return autoSize_; }
    PictureHorizontalAlign PictureHAlign() const { return pictureHAlign_; }
    PictureVerticalAlign PictureVAlign() const { return pictureVAlign_; }
    int PictureShiftLeft() const { return pictureShiftLeft_; }
    int PictureShiftTop() const { return pictureShiftTop_; }
    uint8_t PictureAlpha() const { return pictureAlpha_; }
    HorizontalAlign HAlign() const { return hAlign_; }
    VerticalAlign VAlign() const { return vAlign_; }
    int ShiftLeft() const { return shiftLeft_; }
    int ShiftTop() const { return shiftTop_; }
    bool Visible() const { return visible_; }

    // Names of the pictures this object uses, appended to `names`, each followed by CR LF.
    virtual void GetPictureNames(std::string& names) const;
    virtual void UpdatePicturePosition();
    virtual void AutoSizeToPicture();
    virtual void UpdatePosition();
    virtual void Refresh();

    virtual void KeyDown(NamedObject* sender, uint16_t& key, ShiftState shift);
    virtual void KeyPress(NamedObject* sender, char16_t& key);
    virtual void KeyUp(NamedObject* sender, uint16_t& key, ShiftState shift);
    virtual void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y);
    virtual void MouseMove(NamedObject* sender, ShiftState shift, int x, int y);
    virtual void MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y);
    virtual void MouseWheel(NamedObject* sender, ShiftState shift, int wheelDelta, Point mousePos,
                            bool& handled);
    virtual void Draw();
    // Forgets the pointer and the buttons: nothing stays pointed at or pressed (a window that
    // opens under a still pressed button must not inherit its press).
    virtual void ResetInput();
    // Advances an animation, caret or display timer; `now` in milliseconds. Nothing by default.
    virtual void Advance(uint32_t now);

    // Notes the current area as the one to redraw, once per frame.
    void Invalidate();
    // Moves the object when it is not aligned horizontally or vertically.
    void SetPosition(int x, int y);
    void ApplyAlign();
    bool IsInside(int x, int y) const;
    // The object's current screen area.
    Rect Bounds() const;
    // Forgets this frame's redraw state (the engine calls it after drawing).
    void ResetDirty();
    void MarkDirty(const Rect& savedRect);

    // Published plain fields.
    std::string Style;
    BlendMode BlendingMode = bmNormal;
    std::string OnDblClick, OnKeyDown, OnKeyPress, OnKeyUp, OnMouseDown, OnMouseMove, OnMouseUp, OnMouseWheel;
    std::string SoundKeyDown, SoundKeyPress, SoundKeyUp, SoundMouseDown, SoundMouseMove, SoundMouseUp,
        SoundMouseWheel;

    // Unpublished state.
    Point DragOrigin;
    std::string CurrentBumpMap;
    int AbsLeft = 0;
    int AbsTop = 0;
    int PictureLeft = 0;
    int PictureTop = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
    bool MouseOver = false;
    Rect SavedRect;
    bool Dirty = false;

protected:
    // The owning interface engine, or nullptr when the object lives elsewhere.
    InterfaceEngine* Interface() const;
    UiGraphic* Graphic() const;
    InterfaceObject* ParentObject() const;
    Form* ParentForm() const;
    // Size of a picture from the host; 0 x 0 without a host.
    void PictureSize(const std::string& picture, int& width, int& height) const;
    // Queues the object's script for one event, preceded by its sound (see the engine).
    void QueueEvent(const std::string& sound, const std::string& script);
    void MarkBumpDirty();
    // Realigns after a change of alignment or shift.
    void Realign();

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string picture_;
    bool visible_ = false;

private:
    std::string bumpMapPicture_;
    AutoSizeMode autoSize_ = asNone;
    PictureHorizontalAlign pictureHAlign_ = phaLeft;
    PictureVerticalAlign pictureVAlign_ = pvaTop;
    int pictureShiftLeft_ = 0;
    int pictureShiftTop_ = 0;
    uint8_t pictureAlpha_ = 255;
    HorizontalAlign hAlign_ = haNone;
    VerticalAlign vAlign_ = vaNone;
    int shiftLeft_ = 0;
    int shiftTop_ = 0;
};

}  // namespace gw
