/*
 * Turns the parsed interface document into engine objects and applies its properties. Load checks
 * the KelInterface root and its "o" elements, and expands TKelDefaults lines into missing "p"
 * elements of matching objects. It then creates each named object under its parent, calls
 * UpdateParents and each form's CollectControls, sets the properties from the element texts and
 * builds tab lists. ApplyProperties is also the overlay path, where the first change of each
 * property is recorded in the engine's modProps_.
 */
#include "ui/interface_loader.h"

#include "core/game_error.h"
#include "core/log.h"
#include "core/xml_text.h"
#include "ui/form.h"
#include "ui/interface_engine.h"

namespace gw {

namespace {

const std::string kCreate = "[TKelInterfaceEngine.CreateInterfaceObjects] ";

// The value of the first attribute when it has the given name; nullptr otherwise.
const std::string* FirstAttribute(const XmlTag& tag, std::string_view name) {
    // Only attribute 0 is examined; the returned pointer refers into the tag.
    const XmlAttribute* first = tag.GetAttribute(0);
    return first != nullptr && first->Name == name ? &first->Value : nullptr;
}

bool IsPropertyElement(const XmlTag& p) {
    return p.Name == "p" && p.AttributeCount() == 1 && FirstAttribute(p, "n") != nullptr;
}

template <class F>
void ForEachForm(InterfaceEngine& engine, F f) {
    for (int i = 0; i < engine.Count(); ++i) {
        // dynamic_cast also lets classes derived from Form through.
        if (auto* form = dynamic_cast<Form*>(engine.Object(i))) {
            f(*form);
        }
    }
}

}  // namespace

// document_ refers to the engine's parser itself, so the loader sees the document parsed most
// recently.
InterfaceLoader::InterfaceLoader(InterfaceEngine& engine)
    : engine_(engine), document_(engine.Parser()) {}

// The order matters. Screen size comes before creation so alignment can use it, and parents are
// set before controls are collected. Properties are applied only once objects and controls exist,
// tab lists are built after properties, and dirty state is cleared last so a fresh load leaves
// nothing to redraw.
void InterfaceLoader::Load() {
    if (const XmlTag* root = document_.GetTag(0)) {
        if (const XmlAttribute* version = root->AttributeByName("Version")) {
            engine_.InfoText = "KelInterafce XML file: V" + version->Value;
        }
    }
    engine_.UpdateScreenSize();
    try {
        CreateObjects();
    } catch (const GameError&) {
        // Already logged; the objects created before the fault stay.
    }
    engine_.UpdateParents();
    ForEachForm(engine_, [](Form& form) { form.CollectControls(); });
    // State holds kReadingState only while the document's properties are applied.
    engine_.State = InterfaceEngine::kReadingState;
    ApplyProperties(false);
    engine_.State.clear();
    ForEachForm(engine_, [](Form& form) { form.BuildTabList(); });
    for (int i = 0; i < engine_.Count(); ++i) {
        if (auto* object = dynamic_cast<InterfaceObject*>(engine_.Object(i))) {
            object->ResetDirty();
        }
    }
}

void InterfaceLoader::CreateObjects() {
    XmlTag* root = document_.GetTag(0);
    if (root == nullptr) {
        throw GameError(kCreate + "XML file does not has tags!");
    }
    // A root with no children is an empty document: nothing is created and no error is raised.
    if (root->TagCount() == 0) {
        return;
    }
    if (root->Name != "KelInterface") {
        throw GameError(kCreate + "XML file does not has \"KelInterface\" tag!");
    }
    // Each element is checked just before it is created, so after the first bad one the earlier
    // objects exist and the later ones do not.
    for (int i = 0; i < root->TagCount(); ++i) {
        XmlTag& object = *root->GetTag(i);
        if (object.Name != "o") {
            throw GameError(kCreate + "KelInterface XML file contains wrong tag!");
        }
        if (object.AttributeCount() != 1) {
            throw GameError(kCreate + "Tag <o> has wrong number of attributes!");
        }
        if (FirstAttribute(object, "c") == nullptr) {
            throw GameError(kCreate + "Tag <o> does not has \"c\" attribute!");
        }
        if (object.TagCount() == 0) {
            throw GameError(kCreate + "Tag <o> does not has subtags!");
        }
        CreateOne(object);
    }
}

// fail always throws, so the lines after each check only see a non-null n. Name and ParentName may
// come in any order, a repeated one keeps its last value, and every other property is left to
// ApplyProperties.
void InterfaceLoader::CreateOne(XmlTag& object) {
    const std::string className = *FirstAttribute(object, "c");
    const bool defaults = className == "TKelDefaults";
    auto fail = [&](const std::string& what) {
        throw GameError(kCreate + "[ClassName:" + className + "] " + what);
    };
    std::string name;
    std::string parentName;
    // By index: a default line may append elements to this very object.
    for (int i = 0; i < object.TagCount(); ++i) {
        const XmlTag& p = *object.GetTag(i);
        if (p.Name != "p") {
            fail("Tag <o> contains wrong subtag!");
        }
        if (p.AttributeCount() != 1) {
            fail("Tag <p> has wrong number of attributes!");
        }
        const std::string* n = FirstAttribute(p, "n");
        if (n == nullptr) {
            fail("Tag <p> does not has \"n\" attribute!");
        }
        if (defaults) {
            if (*n != "DefLine") {
                fail("Tag <p> has wrong \"n\" attribute value!");
            }
            // The added elements are read only later by ApplyProperties, so they also reach
            // objects listed before the defaults object.
            ApplyDefaultLine(p.Text);
        } else if (*n == "ParentName") {
            parentName = p.Text;
        } else if (*n == "Name") {
            name = p.Text;
        }
    }
    if (defaults) {
        return;
    }
    if (name.empty() || parentName.empty()) {
        fail("Attribute <n> does not has Name: \"ParentName\" or \"Name\"!");
    }
    engine_.CreateObject(name, parentName, className);
}

// A line reads class;property;value. Class and property are trimmed, while the value is kept as is
// and may hold more semicolons: "TKelButton; Font ;Arial;12" gives TKelButton, Font and
// "Arial;12". Only objects of that class that have at least one element and none for that property
// get the value, appended at their end.
void InterfaceLoader::ApplyDefaultLine(const std::string& line) {
    const size_t first = line.find(';');
    const size_t second = first == std::string::npos ? first : line.find(';', first + 1);
    if (second == std::string::npos) {
        WriteLog("[TKelInterfaceEngine.DefLinePars] \";\" not found!");
        return;
    }
    const std::string className = Trim(line.substr(0, first));
    const std::string prop = Trim(line.substr(first + 1, second - first - 1));
    const std::string value = line.substr(second + 1);
    if (className.empty() || prop.empty()) {
        WriteLog("[TKelInterfaceEngine.ApplyDefaultLine] DefLine does not have 3 parameters!");
        return;
    }
    XmlTag* root = document_.GetTag(0);
    for (int i = 0; root != nullptr && i < root->TagCount(); ++i) {
        XmlTag& object = *root->GetTag(i);
        const std::string* c = FirstAttribute(object, "c");
        if (c == nullptr || *c != className || object.TagCount() == 0) {
            continue;
        }
        bool present = false;
        for (int k = 0; k < object.TagCount() && !present; ++k) {
            const std::string* n = FirstAttribute(*object.GetTag(k), "n");
            present = object.GetTag(k)->Name == "p" && n != nullptr && *n == prop;
        }
        if (!present) {
            object.AddTag("p", value)->AddAttribute("n", prop);
        }
    }
}

void InterfaceLoader::ApplyProperties(bool record) {
    const XmlTag* root = document_.TagByName("KelInterface");
    if (root == nullptr) {
        return;
    }
    // While loading, a document that has a TKelDefaults object anywhere has its first element
    // skipped; recording skips nothing.
    const bool skipDefaults = !record && root->FindTag("o(c\"TKelDefaults\")") != nullptr;
    for (int i = skipDefaults ? 1 : 0; i < root->TagCount(); ++i) {
        const XmlTag& object = *root->GetTag(i);
        // Checking every element first is what lets ApplyObject dereference each "n" attribute
        // without a test.
        for (int k = 0; k < object.TagCount(); ++k) {
            if (!IsPropertyElement(*object.GetTag(k))) {
                return;  // a malformed object stops the whole document here
            }
        }
        ApplyObject(object, record);
    }
}

// With several Name elements the last one picks the target; a name the engine does not know leaves
// the whole element unapplied.
void InterfaceLoader::ApplyObject(const XmlTag& object, bool record) {
    const XmlTag* nameElement = nullptr;
    for (int k = 0; k < object.TagCount(); ++k) {
        if (*FirstAttribute(*object.GetTag(k), "n") == "Name") {
            nameElement = object.GetTag(k);
        }
    }
    NamedObject* target = nameElement != nullptr ? engine_.FindObject(nameElement->Text) : nullptr;
    if (target == nullptr) {
        return;
    }
    for (int k = 0; k < object.TagCount(); ++k) {
        const XmlTag& p = *object.GetTag(k);
        const std::string& prop = *FirstAttribute(p, "n");
        try {
            // The old value is recorded before it changes; if reading it throws, the setter is
            // skipped too, since both share this try.
            if (record && prop != "Name") {
                Record(*target, prop);
            }
            SetObjectProp(*target, prop, p.Text);
        } catch (const GameError&) {
            // A property the class does not publish, or a value that does not convert: skipped.
        }
    }
}

// At most one record is kept per object and property, and the first one stays. After several
// overlays, RestoreProperties returns to the value from before the first.
void InterfaceLoader::Record(const NamedObject& object, const std::string& prop) {
    XmlTag& records = *engine_.modProps_;
    for (int i = 0; i < records.TagCount(); ++i) {
        const XmlTag& r = *records.GetTag(i);
        const XmlAttribute* o = r.AttributeByName("Object");
        const XmlAttribute* p = r.AttributeByName("Prop");
        if (o != nullptr && p != nullptr && o->Value == object.Name() && p->Value == prop) {
            return;
        }
    }
    std::string value = GetObjectProp(object, prop);
    XmlTag* entry = records.AddTag("ModProp", value);
    entry->AddAttribute("Object", object.Name());
    entry->AddAttribute("Prop", prop);
}

}  // namespace gw
