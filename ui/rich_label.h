#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/label.h"

namespace gw {

// A piece of laid-out text at a position relative to the label's text origin; link runs name
// the link (index into the links) they belong to, -1 for plain text.
struct RichRun {
    std::u16string Text;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Link = -1;
};

// A label whose caption carries markup in braces: {BR/}, {BR n/}, {HR n/}, alignment blocks
// {Center}...{/Center}, tables {Table}{TLeft n/}...{/Table} and links {Link Action=script}...{/Link}
// that queue their script when pressed. "{{" is a literal brace.
class RichLabel : public Label {
public:
    RichLabel();
    ~RichLabel() override;
    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    void SplitLines() override;
    // Moves the link areas along with the label.
    void UpdatePosition() override;
    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y) override;
    void MouseMove(NamedObject* sender, ShiftState shift, int x, int y) override;
    void Draw() override;

    void SetLinkColor(int value);
    int LinkColor() const { return linkColor_; }
    void SetLinkMouseOverColor(int value);
    int LinkMouseOverColor() const { return linkMouseOverColor_; }

    const std::vector<RichRun>& Runs() const { return runs_; }
    // The private labels that cover the link texts, one per piece of link text.
    const std::vector<std::unique_ptr<Label>>& Links() const { return links_; }
    // Width and height of the laid-out text, and whether it took a single line.
    int LayoutWidth() const { return layoutWidth_; }
    int LayoutHeight() const { return layoutHeight_; }
    bool SingleLine() const { return singleLine_; }

protected:
    // Lays the caption out for an area `areaWidth` wide.
    void Layout(int areaWidth);
    void DrawRuns();
    void PlaceLinks();

private:
    std::vector<RichRun> runs_;
    std::vector<std::string> linkActions_;
    std::vector<std::unique_ptr<Label>> links_;
    int linkColor_ = 0;
    int linkMouseOverColor_ = 0;
    int layoutWidth_ = 0;
    int layoutHeight_ = 0;
    bool singleLine_ = true;
};

}  // namespace gw
