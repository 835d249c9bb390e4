/*
 * Turns class names into run-time class descriptions and creates objects from them. A ClassInfo
 * chain linked through Parent handles property lookup, property listing and ancestry tests. The
 * single global registry starts with NamedObject and then adds classes in the order they are
 * registered, ignoring any class whose name is already present.
 */
#include "core/class_registry.h"

#include <algorithm>

#include "core/named_object.h"

namespace gw {

// The walk starts at this class and moves up, so a property a descendant publishes under an
// ancestor's name hides the ancestor's one.
const PropInfo* ClassInfo::FindProp(std::string_view name) const {
    for (const ClassInfo* c = this; c != nullptr; c = c->Parent) {
        for (const PropInfo& p : c->Props) {
            if (SameTextNoCase(p.Name, name)) {
                return &p;
            }
        }
    }
    return nullptr;
}

// The chain is gathered from the class upward and then read in reverse, so for a class two levels
// below NamedObject the list starts with NamedObject's properties and ends with the class's own.
std::vector<const PropInfo*> ClassInfo::AllProps() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c != nullptr; c = c->Parent) {
        chain.push_back(c);
    }
    std::vector<const PropInfo*> result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const PropInfo& p : (*it)->Props) {
            result.push_back(&p);
        }
    }
    return result;
}

bool ClassInfo::InheritsFrom(const ClassInfo& ancestor) const {
    for (const ClassInfo* c = this; c != nullptr; c = c->Parent) {
        if (c == &ancestor) {
            return true;
        }
    }
    return false;
}

// Seeding NamedObject here means it can be found before any module has registered anything.
ClassRegistry::ClassRegistry() { classes_.push_back(&NamedObject::StaticClass()); }

ClassRegistry& ClassRegistry::Global() {
    static ClassRegistry registry;
    return registry;
}

// Only the pointer is stored, so the description must outlive the registry; the descriptions
// DescribeClass builds for StaticClass do.
void ClassRegistry::Register(const ClassInfo& info) {
    if (FindClass(info.Name) == nullptr) {
        classes_.push_back(&info);
    }
}

const ClassInfo* ClassRegistry::FindClass(std::string_view className) const {
    auto it = std::find_if(classes_.begin(), classes_.end(),
                           [&](const ClassInfo* c) { return c->Name == className; });
    return it == classes_.end() ? nullptr : *it;
}

// A class described as NotByName has no Create, so asking for it by name gives nullptr, the same
// as an unknown name.
std::unique_ptr<NamedObject> ClassRegistry::Construct(std::string_view className) const {
    const ClassInfo* info = FindClass(className);
    if (info == nullptr || !info->Create) {
        return nullptr;
    }
    return info->Create();
}

}  // namespace gw
