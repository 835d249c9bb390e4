/*
 * Animates a picture made of phases, each a horizontal strip of equal-width frames. SetPicture
 * parses the Picture text into phases with cumulative end times. Advance maps a clock value onto
 * the looping timeline to choose a phase and frame, and Draw blits that frame's slice of the
 * strip. Sizing and placement follow the first frame of the first phase rather than the whole
 * strip.
 */
#include "ui/moving.h"

#include <string_view>

namespace gw {

namespace {

// Always yields at least one part: "a;b;" gives "a", "b" and an empty part, and an empty text
// gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A missing field reads as 0, so "pic:4" gets a FrameTime and Pause of 0.
int Field(const std::vector<std::string_view>& fields, size_t i) {
    return i < fields.size() ? static_cast<int>(PropTextToInt(fields[i], INT32_MIN, INT32_MAX)) : 0;
}

// Example: "walk:4:100:500;idle:1:0:0" gives end times 900 and 900, because the idle phase adds 1
// * 0 + 0.
std::vector<MovingPhase> ParsePhases(const std::string& text) {
    std::vector<MovingPhase> phases;
    if (text.empty()) {
        return phases;
    }
    int64_t end = 0;
    for (std::string_view item : Split(text, ';')) {
        const std::vector<std::string_view> f = Split(item, ':');
        MovingPhase phase;
        // Split always returns at least one part, so f[0] exists.
        phase.Picture = std::string(f[0]);
        phase.Frames = Field(f, 1);
        phase.FrameTime = Field(f, 2);
        phase.Pause = Field(f, 3);
        // The product is taken in 64 bits so that two large int fields cannot overflow it.
        end += int64_t{phase.Frames} * phase.FrameTime + phase.Pause;
        phase.EndTime = end;
        phases.push_back(std::move(phase));
    }
    return phases;
}

}  // namespace

const ClassInfo& Moving::StaticClass() {
    static const ClassInfo info = DescribeClass<Moving>("TKelMoving", &InterfaceObject::StaticClass());
    return info;
}

void Moving::SetPicture(const std::string& value) {
    picture_ = value;
    // The phases and indices are reset before parsing, so a parse that throws leaves no phases,
    // and Draw then draws nothing.
    phases_.clear();
    phase_ = frame_ = 0;
    phases_ = ParsePhases(value);
    InterfaceObject::SetPicture(value);
}

Rect Moving::FrameRect(const MovingPhase& phase, int frame) const {
    int w = 0;
    int h = 0;
    PictureSize(phase.Picture, w, h);
    // A strip 100 wide with 3 frames gives frames 33 wide, so frame 2 spans 66 to 99; a strip
    // narrower than its frame count yields an empty rectangle.
    if (phase.Frames < 1 || frame < 0 || frame >= phase.Frames || w / phase.Frames < 1 || h < 1) {
        return {};
    }
    const int fw = w / phase.Frames;
    return {frame * fw, 0, (frame + 1) * fw, h};
}

void Moving::FirstFrameSize(int& width, int& height) const {
    const Rect r = phases_.empty() ? Rect{} : FrameRect(phases_.front(), 0);
    width = r.right - r.left;
    height = r.bottom - r.top;
}

void Moving::AutoSizeToPicture() {
    int w = 0;
    int h = 0;
    FirstFrameSize(w, h);
    // The size is kept unless autosizing is by picture and the first frame is non-empty.
    if (AutoSize() == asPicture && w >= 1 && h >= 1) {
        width_ = w;
        height_ = h;
    }
}

void Moving::UpdatePicturePosition() {
    int pw = 0;
    int ph = 0;
    FirstFrameSize(pw, ph);
    // An unknown or empty first frame leaves PictureLeft and PictureTop unchanged.
    if (pw < 1 || ph < 1) {
        return;
    }
    switch (PictureHAlign()) {
        case phaLeft: PictureLeft = PictureShiftLeft(); break;
        // A width of 100 and a frame 30 wide give 50 - 15 = 35, plus the shift.
        case phaCenter: PictureLeft = width_ / 2 - pw / 2 + PictureShiftLeft(); break;
        case phaRight: PictureLeft = width_ - pw + PictureShiftLeft(); break;
    }
    switch (PictureVAlign()) {
        case pvaTop: PictureTop = PictureShiftTop(); break;
        case pvaCenter: PictureTop = height_ / 2 - ph / 2 + PictureShiftTop(); break;
        case pvaBottom: PictureTop = height_ - ph + PictureShiftTop(); break;
    }
}

void Moving::Refresh() {
    InterfaceObject::Refresh();
    // Afterwards PictureWidth and PictureHeight hold the first frame's size, whatever the base
    // class set.
    FirstFrameSize(PictureWidth, PictureHeight);
}

void Moving::GetPictureNames(std::string& names) const {
    for (const MovingPhase& phase : phases_) {
        names += phase.Picture + "\r\n";
    }
}

void Moving::Advance(uint32_t now) {
    // A timeline of zero length would make the modulo below divide by zero, so nothing changes.
    if (phases_.empty() || phases_.back().EndTime < 1) {
        return;
    }
    // With the 900-long timeline above, now = 1250 gives t = 350; walk ends at 900, which is not
    // below 350, so phase 0 is chosen, its period is 400 and the frame is 350 / 100 = 3.
    const int64_t t = int64_t{now} % phases_.back().EndTime;
    size_t index = 0;
    while (index + 1 < phases_.size() && phases_[index].EndTime < t) {
        ++index;
    }
    const MovingPhase& phase = phases_[index];
    const int64_t period = int64_t{phase.Frames} * phase.FrameTime;
    int64_t frame = 0;
    if (phase.FrameTime > 0 && period > 0) {
        frame = (t % period) / phase.FrameTime;
    } else if (period > 0) {
        frame = t % period;
    }
    phase_ = static_cast<int>(index);
    frame_ = static_cast<int>(frame);
    // A redraw is asked for on every tick, even when the frame is unchanged.
    Invalidate();
}

void Moving::Draw() {
    UiGraphic* graphic = Graphic();
    if (graphic == nullptr || phases_.empty()) {
        return;
    }
    // phase_ is reset by SetPicture and otherwise set from a valid index by Advance.
    const MovingPhase& phase = phases_[static_cast<size_t>(phase_)];
    const Rect rect = FrameRect(phase, frame_);
    if (rect.right <= rect.left) {
        return;
    }
    // Alpha is always 255, so the frame ignores PictureAlpha.
    graphic->Draw(phase.Picture, BumpMapPicture(), BlendingMode, AbsLeft + PictureLeft, AbsTop + PictureTop, 255,
                  &rect);
}

}  // namespace gw
