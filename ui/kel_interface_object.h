#pragma once

#include <cstdint>
#include <string>

#include "core/kel_object.h"
#include "ui/kel_graphic.h"
#include "ui/kel_input.h"

namespace gw {

class TKelInterfaceEngine;
class TKelForm;

enum TKelAutoSize : int { asNone, asPicture, asCaption };
enum TKelPictureHAlign : int { phaLeft, phaCenter, phaRight };
enum TKelPictureVAlign : int { pvaTop, pvaCenter, pvaBottom };
enum TKelHAlign : int { haNone, haLeft, haCenter, haRight, haJustify };
enum TKelVAlign : int { vaNone, vaTop, vaCenter, vaBottom, vaJustify };

// Common base of windows and controls: geometry aligned against the parent or the screen, a
// picture and its placement, visibility, redraw bookkeeping, hit testing, drawing and input.
// Everything it draws or measures goes through the engine's IKelGraphic host.
class TKelInterfaceObject : public TKelObject {
public:
    TKelInterfaceObject();
    static const TKelClassInfo& StaticClass();
    const TKelClassInfo& ClassType() const override { return StaticClass(); }

    void Assign(const TKelObject& source) override;

    // Setters with the effects of the published properties.
    virtual void SetLeft(int value);
    virtual void SetTop(int value);
    virtual void SetWidth(int value);
    virtual void SetHeight(int value);
    virtual void SetPicture(const std::string& value);
    virtual void SetAutoSize(TKelAutoSize value);
    virtual void SetVisible(bool value);
    void SetBumpMapPicture(const std::string& value);
    void SetPictureHAlign(TKelPictureHAlign value);
    void SetPictureVAlign(TKelPictureVAlign value);
    void SetPictureShiftLeft(int value);
    void SetPictureShiftTop(int value);
    void SetPictureAlpha(uint8_t value);
    void SetHAlign(TKelHAlign value);
    void SetVAlign(TKelVAlign value);
    void SetShiftLeft(int value);
    void SetShiftTop(int value);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Picture() const { return picture_; }
    const std::string& BumpMapPicture() const { return bumpMapPicture_; }
    TKelAutoSize AutoSize() const { return autoSize_; }
    TKelPictureHAlign PictureHAlign() const { return pictureHAlign_; }
    TKelPictureVAlign PictureVAlign() const { return pictureVAlign_; }
    int PictureShiftLeft() const { return pictureShiftLeft_; }
    int PictureShiftTop() const { return pictureShiftTop_; }
    uint8_t PictureAlpha() const { return pictureAlpha_; }
    TKelHAlign HAlign() const { return hAlign_; }
    TKelVAlign VAlign() const { return vAlign_; }
    int ShiftLeft() const { return shiftLeft_; }
    int ShiftTop() const { return shiftTop_; }
    bool Visible() const { return visible_; }

    // Names of the pictures this object uses, appended to `names`, each followed by CR LF.
    virtual void GetPictureNames(std::string& names) const;
    virtual void UpdatePicturePosition();
    virtual void AutoSizeToPicture();
    virtual void UpdatePosition();
    virtual void Refresh();

    virtual void KeyDown(TKelObject* sender, uint16_t& key, TKelShiftState shift);
    virtual void KeyPress(TKelObject* sender, char16_t& key);
    virtual void KeyUp(TKelObject* sender, uint16_t& key, TKelShiftState shift);
    virtual void MouseDown(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y);
    virtual void MouseMove(TKelObject* sender, TKelShiftState shift, int x, int y);
    virtual void MouseUp(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y);
    virtual void MouseWheel(TKelObject* sender, TKelShiftState shift, int wheelDelta, TKelPoint mousePos,
                            bool& handled);
    virtual void Draw();
    // Advances an animation, caret or display timer; `now` in milliseconds. Nothing by default.
    virtual void Advance(uint32_t now);

    // Notes the current area as the one to redraw, once per frame.
    void Invalidate();
    // Moves the object when it is not aligned horizontally or vertically.
    void SetPosition(int x, int y);
    void ApplyAlign();
    bool IsInside(int x, int y) const;
    // The object's current screen area.
    TKelRect Bounds() const;
    // Forgets this frame's redraw state (the engine calls it after drawing).
    void ResetDirty();
    void MarkDirty(const TKelRect& savedRect);

    // Published plain fields.
    std::string Style;
    TKelBlendingMode BlendingMode = bmNormal;
    std::string OnDblClick, OnKeyDown, OnKeyPress, OnKeyUp, OnMouseDown, OnMouseMove, OnMouseUp, OnMouseWheel;
    std::string SoundKeyDown, SoundKeyPress, SoundKeyUp, SoundMouseDown, SoundMouseMove, SoundMouseUp,
        SoundMouseWheel;

    // Unpublished state.
    TKelPoint DragOrigin;
    std::string CurrentBumpMap;
    int AbsLeft = 0;
    int AbsTop = 0;
    int PictureLeft = 0;
    int PictureTop = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
    bool MouseOver = false;
    TKelRect SavedRect;
    bool Dirty = false;

protected:
    // The owning interface engine, or nullptr when the object lives elsewhere.
    TKelInterfaceEngine* InterfaceEngine() const;
    IKelGraphic* Graphic() const;
    TKelInterfaceObject* ParentObject() const;
    TKelForm* ParentForm() const;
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
    TKelAutoSize autoSize_ = asNone;
    TKelPictureHAlign pictureHAlign_ = phaLeft;
    TKelPictureVAlign pictureVAlign_ = pvaTop;
    int pictureShiftLeft_ = 0;
    int pictureShiftTop_ = 0;
    uint8_t pictureAlpha_ = 255;
    TKelHAlign hAlign_ = haNone;
    TKelVAlign vAlign_ = vaNone;
    int shiftLeft_ = 0;
    int shiftTop_ = 0;
};

}  // namespace gw
