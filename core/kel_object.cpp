/*
 * Describes TKelObject's published properties for the class registry, and implements renaming and
 * parent lookup against the owning engine. Name changes are checked for uniqueness only when an
 * engine is set.
 */
#include "core/kel_object.h"

#include "core/kel_engine.h"
#include "core/log.h"

namespace gw {

const TKelClassInfo& TKelObject::StaticClass() {
    // The description is built once, on the first call, and the same object is returned
    // afterwards.
    static const TKelClassInfo info = [] {
        TKelClassInfo c;
        c.Name = "TKelObject";
        c.Create = [] { return std::make_unique<TKelObject>(); };
        c.Props.push_back(FieldProp<TKelObject>("ParentName", &TKelObject::ParentName));
        c.Props.push_back(TextProp<TKelObject>(
            "Name", [](const TKelObject& o) { return o.Name(); },
            [](TKelObject& o, const std::string& v) { o.SetName(v); }));
        c.Props.push_back(OrdProp<TKelObject>(
            "Tag", TKelPropKind::Integer, [](const TKelObject& o) { return o.Tag; },
            [](TKelObject& o, int64_t v) { o.Tag = static_cast<int32_t>(v); }));
        return c;
    }();
    return info;
}

// Name and ParentName are not copied, so copying an object's state never creates a duplicate name.
void TKelObject::Assign(const TKelObject& source) {
    Tag = source.Tag;
    Engine = source.Engine;
}

void TKelObject::SetName(const std::string& newName) {
    if (newName == name_) {
        return;
    }
    // A name already used in the engine is logged and refused, leaving the old name; without an
    // engine any name is accepted.
    if (Engine != nullptr && Engine->IndexOf(newName) >= 0) {
        WriteLog("[TKelBaseClasses.SetName] The name \"" + newName + "\" is present !");
        return;
    }
    name_ = newName;
}

void TKelObject::UpdateParent() {
    // Without an engine, Parent is reset to nullptr.
    Parent = Engine != nullptr ? Engine->FindObject(ParentName) : nullptr;
}

}  // namespace gw
