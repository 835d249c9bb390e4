#pragma once

#include <cstdint>

#include "ui/rich_label.h"

namespace gw {

// A rich label shown as a tooltip: a translucent box 16 pixels wider on each side and 10 higher
// above and below (or its picture), narrowed to short texts, hidden again after ShowTime ms.
class Hint : public RichLabel {
public:
    static constexpr int kMarginX = 16;
    static constexpr int kMarginY = 10;

    static const ClassInfo& StaticClass();
    const ClassInfo& ClassType() const override { return StaticClass(); }

    // Also records the width as the most the hint may take.
    void SetWidth(int value) override;
    void SetCaption(const std::string& utf8) override;
    void SetLeft(int value) override;
    void SetTop(int value) override;
    void Draw() override;
    void Advance(uint32_t now) override;

    // Shows the hint (when it has text and is not shown yet) from `now` on.
    void ShowHint(uint32_t now);
    // The area the hint covers on screen, its margins included.
    Rect Box() const;
    int MaxWidth() const { return maxWidth_; }

    int ShowTime = 0;
    int BackGroundColor = 0;
    uint8_t BackGroundAlpha = 255;

private:
    int maxWidth_ = 0;
    uint32_t startTime_ = 0;
};

}  // namespace gw
