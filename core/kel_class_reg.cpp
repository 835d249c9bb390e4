/*
 * Resolves TKel class names to class descriptions and creates TKelObject instances from them. Each
 * TKelClassInfo links to its parent, which gives property lookup, listing and ancestry. One global
 * registry starts with TKelObject and ignores a second class of an existing name.
 */
#include "core/kel_class_reg.h"

#include <algorithm>

#include "core/kel_object.h"

namespace gw {

// The search runs from this class upward, so a same-named property in a descendant hides the
// ancestor's one; names compare without regard to case.
const TKelPropInfo* TKelClassInfo::FindProp(std::string_view name) const {
    for (const TKelClassInfo* c = this; c != nullptr; c = c->Parent) {
        for (const TKelPropInfo& p : c->Props) {
            if (SameTextNoCase(p.Name, name)) {
                return &p;
            }
        }
    }
    return nullptr;
}

// The chain is collected from this class upward and read in reverse, so TKelObject's ParentName,
// Name and Tag come first in the result.
std::vector<const TKelPropInfo*> TKelClassInfo::AllProps() const {
    std::vector<const TKelClassInfo*> chain;
    for (const TKelClassInfo* c = this; c != nullptr; c = c->Parent) {
        chain.push_back(c);
    }
    std::vector<const TKelPropInfo*> result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const TKelPropInfo& p : (*it)->Props) {
            result.push_back(&p);
        }
    }
    return result;
}

bool TKelClassInfo::InheritsFrom(const TKelClassInfo& ancestor) const {
    for (const TKelClassInfo* c = this; c != nullptr; c = c->Parent) {
        if (c == &ancestor) {
            return true;
        }
    }
    return false;
}

// Seeding TKelObject here means it can be constructed by name before any module registers classes.
TKelClassReg::TKelClassReg() { classes_.push_back(&TKelObject::StaticClass()); }

TKelClassReg& TKelClassReg::Global() {
    static TKelClassReg registry;
    return registry;
}

// Only the pointer is kept, so the description must live as long as the registry, as TKelObject's
// function-local static does.
void TKelClassReg::Register(const TKelClassInfo& info) {
    if (FindClass(info.Name) == nullptr) {
        classes_.push_back(&info);
    }
}

const TKelClassInfo* TKelClassReg::FindClass(std::string_view className) const {
    auto it = std::find_if(classes_.begin(), classes_.end(),
                           [&](const TKelClassInfo* c) { return c->Name == className; });
    return it == classes_.end() ? nullptr : *it;
}

// A description without Create gives nullptr, just like an unregistered name.
std::unique_ptr<TKelObject> TKelClassReg::Construct(std::string_view className) const {
    const TKelClassInfo* info = FindClass(className);
    if (info == nullptr || !info->Create) {
        return nullptr;
    }
    return info->Create();
}

}  // namespace gw
