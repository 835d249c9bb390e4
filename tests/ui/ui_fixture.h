/*
 * UiTest wires an InterfaceEngine to a FakeGraphic, a font source holding the FakeFont as
 * "KelUnicode", and an empty PublishedMethods host; tests build objects with Make and drive them
 * with Set and Get.
 */
#pragma once

#include <gtest/gtest.h>

#include "ui/form.h"
#include "ui/check_box.h"
#include "ui/interface_engine.h"
#include "ui/label.h"
#include "ui/radio_button.h"
#include "ui_fakes.h"

namespace gw::test {

// An interface engine wired to a recording host and a fixed-advance font "KelUnicode".
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        fonts.fonts["KelUnicode"] = &font;
        engine.Graphic = &graphic;
        engine.Fonts = &fonts;
        engine.Host = &host;
    }

    // Creates an object, resolves parents and re-collects every window's controls.
    template <class T>
    T& Make(const std::string& name, const std::string& parent, const std::string& cls) {
        int index = engine.CreateObject(name, parent, cls);
        EXPECT_GE(index, 0) << cls;
        // Relinking after each creation lets an earlier form collect controls added later.
        Relink();
        return dynamic_cast<T&>(*engine.Object(index));
    }
    void Relink() {
        engine.UpdateParents();
        for (int i = 0; i < engine.Count(); ++i) {
            if (auto* form = dynamic_cast<Form*>(engine.Object(i))) {
                form->CollectControls();
                form->BuildTabList();
            }
        }
    }
    void Set(const std::string& object, const std::string& prop, const std::string& value) {
        // An ASSERT in a helper ends only this call, not the test.
        ASSERT_TRUE(engine.SetProp(object, prop, value)) << object;
    }
    std::string Get(const std::string& object, const std::string& prop) {
        return engine.GetProp(object, prop).value_or("<none>");
    }

    FakeGraphic graphic;
    FakeFont font;
    FakeFontSource fonts;
    PublishedMethods host;
    // Declared last, so it is built after and destroyed before the fakes it points to.
    InterfaceEngine engine;
};

}  // namespace gw::test
