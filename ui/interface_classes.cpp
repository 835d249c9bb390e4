#include "ui/interface_classes.h"

#include "core/kel_class_reg.h"
#include "ui/kel_check_box.h"
#include "ui/kel_edit.h"
#include "ui/kel_form.h"
#include "ui/kel_grid.h"
#include "ui/kel_hint.h"
#include "ui/kel_label.h"
#include "ui/kel_moving.h"
#include "ui/kel_progress_bar.h"
#include "ui/kel_radio_button.h"
#include "ui/kel_rich_label.h"
#include "ui/kel_slider.h"
#include "ui/kel_tab_form.h"

namespace gw {

void RegisterInterfaceClasses() {
    TKelClassReg& registry = TKelClassReg::Global();
    registry.Register(TKelForm::StaticClass());
    registry.Register(TKelTabForm::StaticClass());
    registry.Register(TKelLabel::StaticClass());
    registry.Register(TKelCheckBox::StaticClass());
    registry.Register(TKelRadioButton::StaticClass());
    registry.Register(TKelEdit::StaticClass());
    registry.Register(TKelSlider::StaticClass());
    registry.Register(TKelGrid::StaticClass());
    registry.Register(TKelProgressBar::StaticClass());
    registry.Register(TKelMoving::StaticClass());
    registry.Register(TKelRichLabel::StaticClass());
    registry.Register(TKelHint::StaticClass());
}

}  // namespace gw
