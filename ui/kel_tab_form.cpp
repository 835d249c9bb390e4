/*
 * Registers the tab page class with its TabGroup field. Showing a page first hides each other page
 * of exactly this class in the parent form's Controls that has the same TabGroup.
 */
#include "ui/kel_tab_form.h"

namespace gw {

const TKelClassInfo& TKelTabForm::StaticClass() {
    static const TKelClassInfo info = [] {
        TKelClassInfo c;
        c.Name = "TKelTabForm";
        c.Parent = &TKelForm::StaticClass();
        c.Create = [] { return std::make_unique<TKelTabForm>(); };
        c.Props.push_back(FieldOrd<TKelTabForm, int>("TabGroup", TKelPropKind::Integer, &TKelTabForm::TabGroup));
        return c;
    }();
    return info;
}

void TKelTabForm::SetVisible(bool value) {
    if (value) {
        if (TKelForm* parent = ParentForm()) {
            for (TKelInterfaceObject* page : parent->Controls) {
                if (page != this && page->IsExactly(StaticClass()) &&
                    static_cast<TKelTabForm*>(page)->TabGroup == TabGroup) {
                    // Calling the virtual SetVisible runs each hidden page's own override.
                    page->SetVisible(false);
                }
            }
        }
    }
    TKelForm::SetVisible(value);
}

}  // namespace gw
