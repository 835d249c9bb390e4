/*
 * Registers the TabGroup property and makes showing a tab page hide sibling pages first.
 */
#include "ui/tab_form.h"

namespace gw {

const ClassInfo& TabForm::StaticClass() {
    static const ClassInfo info = DescribeClass<TabForm>(
        "TKelTabForm", &Form::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(FieldOrd<TabForm, int>("TabGroup", PropKind::Integer, &TabForm::TabGroup));
        });
    return info;
}

void TabForm::SetVisible(bool value) {
    if (value) {
        if (Form* parent = ParentForm()) {
            for (InterfaceObject* page : parent->Controls) {
                // IsExactly means subclasses of TabForm in the same group are left visible; only
                // TabGroup decides membership.
                if (page != this && page->IsExactly(StaticClass()) &&
                    static_cast<TabForm*>(page)->TabGroup == TabGroup) {
                    page->SetVisible(false);
                }
            }
        }
    }
    Form::SetVisible(value);
}

}  // namespace gw
