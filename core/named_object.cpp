/*
 * Implements the base class's published properties (ParentName, Name and Tag), its copying, its
 * renaming and its parent lookup. Both the name check and the parent lookup go through the owning
 * engine's name search.
 */
#include "core/named_object.h"

#include "core/object_engine.h"
#include "core/log.h"

namespace gw {

const ClassInfo& NamedObject::StaticClass() {
    static const ClassInfo info = DescribeClass<NamedObject>("TKelObject", nullptr, [](std::vector<PropInfo>& props) {
        props.push_back(FieldProp<NamedObject>("ParentName", &NamedObject::ParentName));
        props.push_back(TextProp<NamedObject>(
            "Name", [](const NamedObject& o) { return o.Name(); },
            [](NamedObject& o, const std::string& v) { o.SetName(v); }));
        // Tag is an Integer kind, whose text conversion is already limited to the 32-bit range, so
        // the cast keeps every value that gets through.
        props.push_back(OrdProp<NamedObject>(
            "Tag", PropKind::Integer, [](const NamedObject& o) { return o.Tag; },
            [](NamedObject& o, int64_t v) { o.Tag = static_cast<int32_t>(v); }));
    });
    return info;
}

// Name, ParentName and Parent are not copied, so a copy never takes over the source's identity or
// links.
void NamedObject::Assign(const NamedObject& source) {
    Tag = source.Tag;
    Engine = source.Engine;
}

void NamedObject::SetName(const std::string& newName) {
    // Returning on an unchanged name matters: otherwise the engine search below would find this
    // very object and refuse the name.
    if (newName == name_) {
        return;
    }
    if (Engine != nullptr && Engine->IndexOf(newName) >= 0) {
        WriteLog("[TKelBaseClasses.SetName] The name \"" + newName + "\" is present !");
        return;
    }
    name_ = newName;
}

void NamedObject::UpdateParent() {
    Parent = Engine != nullptr ? Engine->FindObject(ParentName) : nullptr;
}

}  // namespace gw
