#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/kel_label.h"

namespace gw {

// A piece of laid-out text at a position relative to the label's text origin; link runs name
// the link (index into the links) they belong to, -1 for plain text.
struct TKelRichRun {
    std::u16string Text;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Link = -1;
};

// A label whose caption carries markup in braces: {BR/}, {BR n/}, {HR n/}, alignment blocks
// {Center}...{/Center}, tables {Table}{TLeft n/}...{/Table} and links {Link Action=script}...{/Link}
// that queue their script when pressed. "{{" is a literal brace.
class TKelRichLabel : public TKelLabel {
public:
    TKelRichLabel();
    ~TKelRichLabel() override;
    static const TKelClassInfo& StaticClass();
    const TKelClassInfo& ClassType() const override { return StaticClass(); }

    void SplitLines() override;
    // Moves the link areas along with the label.
    void UpdatePosition() override;
    void MouseDown(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y) override;
    void MouseMove(TKelObject* sender, TKelShiftState shift, int x, int y) override;
    void Draw() override;

    void SetLinkColor(int value);
    int LinkColor() const { return linkColor_; }
    void SetLinkMouseOverColor(int value);
    int LinkMouseOverColor() const { return linkMouseOverColor_; }

    const std::vector<TKelRichRun>& Runs() const { return runs_; }
    // The private labels that cover the link texts, one per piece of link text.
    const std::vector<std::unique_ptr<TKelLabel>>& Links() const { return links_; }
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
    std::vector<TKelRichRun> runs_;
    std::vector<std::string> linkActions_;
    std::vector<std::unique_ptr<TKelLabel>> links_;
    int linkColor_ = 0;
    int linkMouseOverColor_ = 0;
    int layoutWidth_ = 0;
    int layoutHeight_ = 0;
    bool singleLine_ = true;
};

}  // namespace gw
