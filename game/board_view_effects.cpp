/*
 * Draws the view's particle effects through the optional ScreenEffects: the level's effect lists,
 * the drop-section effect, the queue's bomb effect and the mouse cursor. Without effects, each of
 * these is skipped. The drop-section and bomb effects add what they cover to effectArea_, and
 * ReportEffectArea passes that area to the redraw list. So within a frame they must be drawn
 * before ReportEffectArea.
 */
#include <string>

#include "fx/screen_effects.h"
#include "game/board_view.h"
#include "game/piece_queue.h"

namespace gw {

namespace {

const std::string kDropSectionEffect = "efDropSection.xml";
const std::string kBombEffect = "efBomb.xml";
constexpr uint32_t kWhite = 0xffffff;

}  // namespace

void BoardView::DrawEffectList(bool lower, const std::string& dest) {
    if (effects_ != nullptr) {
        // Level effects stand on the scene, which the view shows from its offset on.
        effects_->ScrollOffset = ctx_.session.viewOffset;
        effects_->DrawList(lower ? EffectLayer::Lower : EffectLayer::Upper, dest, effects_->LastTick(), redraw_);
    }
}

void BoardView::DrawDropSectionEffect(const std::string& dest) {
    const ParticleEffect* effect = effects_ != nullptr ? effects_->Prototypes().Find(kDropSectionEffect) : nullptr;
    if (effect != nullptr) {
        effects_->DrawEffect(*effect, dest, kDropSectionX, kDropSectionEffectY, std::nullopt, 255, kWhite, 0, effectArea_);
    }
}

bool BoardView::DrawBombEffect(int x, int y, const std::string& dest) {
    const ParticleEffect* effect = effects_ != nullptr ? effects_->Prototypes().Find(kBombEffect) : nullptr;
    if (effect == nullptr) {
        // Returning false makes DrawQueueSlot draw the bomb's picture instead.
        return false;
    }
    effects_->DrawEffect(*effect, dest, x, y, std::nullopt, 255, kWhite, 0, effectArea_);
    return true;
}

void BoardView::DrawCursor(const std::string& dest) {
    if (effects_ != nullptr) {
        effects_->DrawCursor(dest, ctx_.session.mouseX, ctx_.session.mouseY, redraw_);
    }
}

void BoardView::ReportEffectArea() { effectArea_.Report(redraw_, surf_.Width(), surf_.Height()); }

Rect BoardView::CursorArea() const {
    // Starts as the mouse's single pixel; LastCovered is then given the chance to replace it with
    // the cursor effect's area.
    Rect area{ctx_.session.mouseX, ctx_.session.mouseY, ctx_.session.mouseX + 1, ctx_.session.mouseY + 1};
    if (effects_ != nullptr) {
        effects_->Cursor().Covered.LastCovered(area);
    }
    return area;
}

}  // namespace gw
