/*
 * Makes the twelve interface classes known to the global class registry by passing it each class's
 * static description.
 */
#include "ui/interface_classes.h"

#include "core/class_registry.h"
#include "ui/check_box.h"
#include "ui/text_edit.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/hint.h"
#include "ui/label.h"
#include "ui/moving.h"
#include "ui/progress_bar.h"
#include "ui/radio_button.h"
#include "ui/rich_label.h"
#include "ui/slider.h"
#include "ui/tab_form.h"

namespace gw {

// This is called from the InterfaceEngine constructor, so every engine created registers the
// classes again.
void RegisterInterfaceClasses() {
    ClassRegistry& registry = ClassRegistry::Global();
    registry.Register(Form::StaticClass());
    registry.Register(TabForm::StaticClass());
    registry.Register(Label::StaticClass());
    registry.Register(CheckBox::StaticClass());
    registry.Register(RadioButton::StaticClass());
    registry.Register(TextEdit::StaticClass());
    registry.Register(Slider::StaticClass());
    registry.Register(Grid::StaticClass());
    registry.Register(ProgressBar::StaticClass());
    registry.Register(Moving::StaticClass());
    registry.Register(RichLabel::StaticClass());
    registry.Register(Hint::StaticClass());
}

}  // namespace gw
