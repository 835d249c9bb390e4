/*
 * Lays out a marked-up caption into positioned runs with LayoutRichText and draws them, giving
 * link text its own colours. Each link run is covered by a private Label in links_ whose
 * OnMouseDown holds the link's action, and mouse events are forwarded to those labels. SplitLines
 * replaces Label's wrapping and leaves lines_ empty. PlaceLinks and DrawRuns walk the link runs in
 * the same order, so the k-th link run pairs with links_[k].
 */
#include "ui/rich_label.h"

#include "ui/interface_engine.h"
#include "ui/rich_layout.h"

namespace gw {

namespace {

using R = RichLabel;

}  // namespace

RichLabel::RichLabel() = default;
RichLabel::~RichLabel() = default;

const ClassInfo& RichLabel::StaticClass() {
    static const ClassInfo info = DescribeClass<RichLabel>(
        "TKelRichLabel", &Label::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(MemberOrd<R, int>("LinkColor", PropKind::Integer, &R::LinkColor, &R::SetLinkColor));
            props.push_back(MemberOrd<R, int>("LinkMouseOverColor", PropKind::Integer, &R::LinkMouseOverColor,
                                              &R::SetLinkMouseOverColor));
        });
    return info;
}

void RichLabel::SetLinkColor(int value) {
    linkColor_ = value;
    // Existing link labels take the new colour at once.
    for (auto& link : links_) link->SetColor(value);
    Invalidate();
}

void RichLabel::SetLinkMouseOverColor(int value) {
    linkMouseOverColor_ = value;
    for (auto& link : links_) link->SetMouseOverColor(value);
    Invalidate();
}

void RichLabel::SplitLines() {
    lines_.clear();
    // lines_ stays empty because the text is drawn from runs_ by DrawRuns.
    Layout(TextAreaWidth());
}

void RichLabel::Layout(int areaWidth) {
    runs_.clear();
    linkActions_.clear();
    // Clearing links_ here means that after a relayout PlaceLinks creates fresh labels; reuse
    // happens only on repositioning.
    links_.clear();
    layoutWidth_ = layoutHeight_ = 0;
    singleLine_ = true;
    UiFont* font = ResolveFont();
    // With no font or an empty caption the label keeps a zero size, a single line and no links.
    if (font == nullptr || WideCaption().empty()) {
        return;
    }
    RichLayout layout = LayoutRichText(WideCaption(), *font, areaWidth, Alignment());
    runs_ = std::move(layout.Runs);
    linkActions_ = std::move(layout.LinkActions);
    layoutWidth_ = layout.Width;
    layoutHeight_ = layout.Height;
    // A layout of zero lines also counts as a single line.
    singleLine_ = layout.Lines <= 1;
    PlaceLinks();
}

// One private label per piece of link text, covering it on screen and carrying the action.
void RichLabel::PlaceLinks() {
    UiFont* font = ResolveFont();
    const int height = font != nullptr ? font->FontHeight() : 0;
    size_t next = 0;
    for (const RichRun& run : runs_) {
        if (run.Link < 0) continue;
        // A new label is made only when there are more link runs than labels; the existing labels
        // are reused in order.
        if (next == links_.size()) {
            auto link = std::make_unique<Label>();
            link->Engine = Engine;
            links_.push_back(std::move(link));
        }
        Label& link = *links_[next];
        // Link labels are named from the owner's name plus "_Link" and their index, as in
        // "Main_Link0".
        link.SetName(Name() + "_Link" + std::to_string(next));
        link.SetFontName(FontName());
        link.SetColor(linkColor_);
        link.SetMouseOverColor(linkMouseOverColor_);
        link.OnMouseDown = linkActions_[static_cast<size_t>(run.Link)];
        // The link labels are placed in absolute coordinates, so UpdatePosition has to place them
        // again whenever the owner moves.
        link.SetLeft(AbsLeft + TextShiftLeft() + run.X);
        link.SetTop(AbsTop + TextShiftTop() + run.Y);
        link.SetWidth(run.Width);
        // Each link area is one font height tall and exactly as wide as its run.
        link.SetHeight(height);
        link.SetVisible(true);
        ++next;
    }
}

void RichLabel::UpdatePosition() {
    Label::UpdatePosition();
    PlaceLinks();
}

void RichLabel::MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) {
    // Each link label receives every press with the same coordinates.
    for (auto& link : links_) link->MouseDown(sender, button, shift, x, y);
    Invalidate();
}

void RichLabel::MouseMove(NamedObject* sender, ShiftState shift, int x, int y) {
    for (auto& link : links_) link->MouseMove(sender, shift, x, y);
    MouseOver = IsInside(x, y);
    Invalidate();
}

void RichLabel::DrawRuns() {
    UiFont* font = ResolveFont();
    if (font == nullptr) {
        return;
    }
    size_t linkIndex = 0;
    for (const RichRun& run : runs_) {
        int color = Color();
        // linkIndex advances only on link runs, matching the order in which PlaceLinks assigned
        // the labels.
        if (run.Link >= 0 && linkIndex < links_.size()) {
            color = links_[linkIndex++]->Over() ? linkMouseOverColor_ : linkColor_;
        }
        font->DrawText(AbsLeft + TextShiftLeft() + run.X, AbsTop + TextShiftTop() + run.Y, run.Text, Alpha(), color);
    }
}

void RichLabel::Draw() {
    // Only the base picture is drawn here, not Label::Draw, so Label's state pictures and line
    // drawing go unused.
    InterfaceObject::Draw();
    DrawRuns();
}

}  // namespace gw
