/*
 * Implements a slider with a track picture, a draggable thumb and two arrow-button Labels it owns.
 * AddProps publishes the properties; setters clamp, invalidate and re-layout the buttons. The
 * position maps linearly onto the track between the margins, and ThumbOffset is used by drawing,
 * hit testing in MouseDown and the drag math in MouseMove. When linked by name to a Grid found
 * through Engine, the grid's last row overrides Max and each position change is passed to the
 * grid. A MouseDown on the thumb sets pressed_, MouseMove drags while it holds and the left button
 * is down, and MouseUp clears it.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

#include "ui/grid.h"
#include "ui/interface_engine.h"

namespace gw {

namespace {

using S = Slider;
constexpr PropKind kInt = PropKind::Integer;

// Publishes one string field of the up or down button, chosen by a pointer to a Label member.
// Setting it re-lays the buttons, since the picture can change their size.
PropInfo ButtonPicture(const char* name, bool up, std::string Label::*field) {
    return TextProp<S>(
        name, [up, field](const S& s) { return (up ? s.UpButton() : s.DownButton()).*field; },
        [up, field](S& s, const std::string& v) {
            (up ? s.UpButton() : s.DownButton()).*field = v;
            s.LayoutButtons();
        });
}

// Same as ButtonPicture but for the main picture, which goes through Picture/SetPicture.
PropInfo ButtonMainPicture(const char* name, bool up) {
    return TextProp<S>(
        name, [up](const S& s) { return (up ? s.UpButton() : s.DownButton()).Picture(); },
        [up](S& s, const std::string& v) {
            (up ? s.UpButton() : s.DownButton()).SetPicture(v);
            s.LayoutButtons();
        });
}

void AddProps(std::vector<PropInfo>& p) {
    p.push_back(MemberText<S>("LinkedObjectName", &S::LinkedObjectName, &S::SetLinkedObjectName));
    p.push_back(FieldProp<S>("BarPicture", &S::BarPicture));
    p.push_back(FieldOrd<S, int>("BarShiftLeft", kInt, &S::BarShiftLeft));
    p.push_back(FieldOrd<S, int>("BarShiftTop", kInt, &S::BarShiftTop));
    p.push_back(FieldProp<S>("MouseOverBarPicture", &S::MouseOverBarPicture));
    p.push_back(MemberOrd<S, int>("Max", kInt, &S::Max, &S::SetMax));
    p.push_back(MemberOrd<S, int>("Min", kInt, &S::Min, &S::SetMin));
    p.push_back(FieldOrd<S, int>("Step", kInt, &S::Step));
    p.push_back(FieldOrd<S, int>("BigStep", kInt, &S::BigStep));
    p.push_back(MemberOrd<S, SliderOrientation>("Orientation", PropKind::Enumeration, &S::Orientation,
                                              &S::SetOrientation, {"trHorizontal", "trVertical"}));
    p.push_back(MemberOrd<S, int>("Position", kInt, &S::Position, &S::SetPosition));
    p.push_back(ButtonMainPicture("UpPicture", true));
    p.push_back(ButtonPicture("UpMouseOverPicture", true, &Label::MouseOverPicture));
    p.push_back(ButtonPicture("UpMouseDownPicture", true, &Label::MouseDownPicture));
    p.push_back(ButtonMainPicture("DownPicture", false));
    p.push_back(ButtonPicture("DownMouseOverPicture", false, &Label::MouseOverPicture));
    p.push_back(ButtonPicture("DownMouseDownPicture", false, &Label::MouseDownPicture));
    p.push_back(FieldProp<S>("ButtonsSound", &S::ButtonsSound));
    p.push_back(FieldProp<S>("OnChange", &S::OnChange));
}

}  // namespace

// Both buttons size themselves to their pictures and start visible.
Slider::Slider() : up_(std::make_unique<Label>()), down_(std::make_unique<Label>()) {
    for (Label* button : {up_.get(), down_.get()}) {
        button->SetAutoSize(asPicture);
        button->SetVisible(true);
    }
}

Slider::~Slider() = default;

const ClassInfo& Slider::StaticClass() {
    static const ClassInfo info = DescribeClass<Slider>("TKelSlider", &InterfaceObject::StaticClass(), AddProps);
    return info;
}

// The object found by name must really be a Grid; any other kind gives nullptr.
Grid* Slider::LinkedGrid() const {
    return Engine != nullptr && !linkedName_.empty() ? dynamic_cast<Grid*>(Engine->FindObject(linkedName_))
                                                     : nullptr;
}

void Slider::SetLinkedObjectName(const std::string& value) {
    linkedName_ = value;
    if (Grid* grid = LinkedGrid()) {
        // The grid records this slider's name, and SetMax then takes the grid's last row as the
        // new maximum.
        grid->StoreLinkedObjectName(Name());
        SetMax(max_);
    }
}

// While linked, the value passed in is ignored in favour of the grid's last row.
void Slider::SetMax(int value) {
    if (const Grid* grid = LinkedGrid()) {
        value = grid->LastRow();
    }
    max_ = value;
    Invalidate();
}

void Slider::SetMin(int value) {
    min_ = value;
    Invalidate();
}

void Slider::SetPosition(int value) {
    // With Min above Max the range is empty; Min wins rather than clamp failing.
    value = std::max(std::min(value, max_), min_);
    // Only an actual change queues OnChange and moves the grid, so setting the same value twice
    // fires once.
    if (value != position_) {
        position_ = value;
        QueueEvent("", OnChange);
        if (Grid* grid = LinkedGrid()) {
            grid->SetPosition(value);
        }
    }
    Invalidate();
}

void Slider::SetOrientation(SliderOrientation value) {
    orientation_ = value;
    LayoutButtons();
    Invalidate();
}

void Slider::SetWidth(int value) {
    InterfaceObject::SetWidth(value);
    LayoutButtons();
}

void Slider::SetHeight(int value) {
    InterfaceObject::SetHeight(value);
    LayoutButtons();
}

void Slider::UpdatePosition() {
    InterfaceObject::UpdatePosition();
    LayoutButtons();
}

void Slider::LayoutButtons() {
    // The buttons share this slider's Engine before sizing to their pictures. The down button's
    // place depends on its own size, so sizing comes first.
    up_->Engine = Engine;
    down_->Engine = Engine;
    for (Label* button : {up_.get(), down_.get()}) {
        button->AutoSizeToPicture();
    }
    up_->SetLeft(AbsLeft);
    up_->SetTop(AbsTop);
    if (orientation_ == trVertical) {
        down_->SetLeft(AbsLeft);
        // Vertical puts the down button at the bottom end; horizontal puts it at the right end.
        // The up button is always at the top-left corner.
        down_->SetTop(AbsTop + height_ - down_->Height());
    } else {
        down_->SetLeft(AbsLeft + width_ - down_->Width());
        down_->SetTop(AbsTop);
    }
}

// The track length is the background picture's size along the slider's axis.
int Slider::TrackLength() const {
    int w = 0;
    int h = 0;
    PictureSize(picture_, w, h);
    return orientation_ == trVertical ? h : w;
}

int Slider::ThumbLength() const {
    int w = 0;
    int h = 0;
    PictureSize(BarPicture, w, h);
    return orientation_ == trVertical ? h : w;
}

int Slider::ButtonLength(const Label& button) const {
    return orientation_ == trVertical ? button.Height() : button.Width();
}

// The thumb travels the track minus both margins and its own length. Example: Min 0, Max 10,
// Position 5, track 200, margin 10, thumb 20 give 10 + lround(0.5 × 160) = 90. With Max equal to
// Min, it rests at the margin.
int Slider::ThumbOffset() const {
    const int m = Margin();
    if (max_ == min_) {
        return m;
    }
    const double share = static_cast<double>(position_ - min_) / (max_ - min_);
    return m + static_cast<int>(std::lround(share * (TrackLength() - 2 * m - ThumbLength())));
}

void Slider::GetPictureNames(std::string& names) const {
    InterfaceObject::GetPictureNames(names);
    names += BarPicture + "\r\n" + MouseOverBarPicture + "\r\n";
    up_->GetPictureNames(names);
    down_->GetPictureNames(names);
}

void Slider::MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) {
    if (button != mbLeft || !IsInside(x, y)) {
        return;
    }
    // A press resets dragging first, so only a hit on the thumb starts a drag.
    pressed_ = false;
    up_->MouseDown(sender, button, shift, x, y);
    down_->MouseDown(sender, button, shift, x, y);
    const bool vertical = orientation_ == trVertical;
    // p is measured from the track picture's origin and compared with thumb offsets; along is
    // measured from the slider's edge and compared with button lengths.
    const int p = vertical ? y - AbsTop - PictureTop : x - AbsLeft - PictureLeft;
    const int along = vertical ? y - AbsTop : x - AbsLeft;
    const int length = vertical ? height_ : width_;
    const int thumb = ThumbOffset();
    const int m = Margin();
    // Tests run in order: thumb hit, page back between the margin and the thumb outside the up
    // button, page forward past the thumb outside the down button, then single steps on the arrow
    // buttons.
    if (p >= thumb && p < thumb + ThumbLength()) {
        pressed_ = true;
    } else if (p >= m && p < thumb && along >= ButtonLength(*up_)) {
        SetPosition(position_ - BigStep);
    } else if (p >= thumb + ThumbLength() && p < TrackLength() - m && along < length - ButtonLength(*down_)) {
        SetPosition(position_ + BigStep);
    } else if (along < ButtonLength(*up_)) {
        SetPosition(position_ - Step);
    } else if (along >= length - ButtonLength(*down_)) {
        SetPosition(position_ + Step);
    }
    Invalidate();
}

void Slider::MouseMove(NamedObject* sender, ShiftState shift, int x, int y) {
    up_->MouseMove(sender, shift, x, y);
    down_->MouseMove(sender, shift, x, y);
    // Outside the slider and not dragging, only the hover flag is cleared, and redrawing happens
    // only when that flag changed.
    if (!pressed_ && !IsInside(x, y)) {
        if (MouseOver) {
            MouseOver = false;
            Invalidate();
        }
        return;
    }
    MouseOver = true;
    const int m = Margin();
    const int t = ThumbLength();
    const int span = TrackLength() - t - 2 * m;
    // Dragging needs a nonzero range and travel span, which keeps both divisions away from zero.
    if (pressed_ && (shift & ssLeft) != 0 && max_ != min_ && span != 0) {
        const bool vertical = orientation_ == trVertical;
        const int pointer = vertical ? y - AbsTop - PictureTop : x - AbsLeft - PictureLeft;
        const double perUnit = static_cast<double>(span) / (max_ - min_);
        // The pointer is centred on the thumb. Example: span 160 over range 0..10 gives 16 px per
        // unit; pointer 100, thumb 20, margin 10 give (100 − 10 − 10) / 16 = 5.
        long v = std::lround((pointer - t / 2 - m) / perUnit) + min_;
        if (Step != 0) {
            // Snaps to multiples of Step counted from 0, not from Min. Example: v = 5 with Step 2
            // gives lround(2.5) × 2 = 6.
            v = std::lround(static_cast<double>(v) / Step) * Step;
        }
        // The value is narrowed to int range before SetPosition applies Min and Max.
        SetPosition(static_cast<int>(std::clamp<long>(v, INT32_MIN, INT32_MAX)));
    }
    Invalidate();
}

void Slider::MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) {
    pressed_ = false;
    up_->MouseUp(sender, button, shift, x, y);
    down_->MouseUp(sender, button, shift, x, y);
    Invalidate();
}

void Slider::Draw() {
    InterfaceObject::Draw();
    UiGraphic* graphic = Graphic();
    if (graphic == nullptr) {
        return;
    }
    // The hover picture is used only when one is set.
    const std::string& bar = MouseOver && !MouseOverBarPicture.empty() ? MouseOverBarPicture : BarPicture;
    int tw = 0;
    int th = 0;
    PictureSize(picture_, tw, th);
    int bw = 0;
    int bh = 0;
    PictureSize(bar, bw, bh);
    const int x0 = AbsLeft + PictureLeft;
    const int y0 = AbsTop + PictureTop;
    if (orientation_ == trVertical) {
        // The thumb is centred across the track's width and placed along it by ThumbOffset.
        graphic->Draw(bar, "", BlendingMode, x0 + (tw - bw) / 2, y0 + ThumbOffset(), PictureAlpha(), nullptr);
    } else {
        graphic->Draw(bar, "", BlendingMode, x0 + ThumbOffset(), y0 + (th - bh) / 2, PictureAlpha(), nullptr);
    }
    up_->Draw();
    down_->Draw();
}

}  // namespace gw
