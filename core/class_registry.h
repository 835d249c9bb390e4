#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/published_property.h"

namespace gw {

class NamedObject;

// Run-time information of one class: its name, its parent class, the properties it publishes
// itself (those of its ancestors are found through Parent) and, for a concrete class, the
// constructor the registry uses to create it from its name.
struct ClassInfo {
    std::string Name;
    const ClassInfo* Parent = nullptr;
    std::vector<PropInfo> Props;
    std::function<std::unique_ptr<NamedObject>()> Create;

    // The property of this class or an ancestor, nearest class first; names compare without
    // regard to case. nullptr when nothing publishes it.
    const PropInfo* FindProp(std::string_view name) const;
    // Every published property, the base class's first.
    std::vector<const PropInfo*> AllProps() const;
    bool InheritsFrom(const ClassInfo& ancestor) const;
};

// Whether the registry can create objects of a class from its name: the bases shared by the
// interface controls are only ever created as one of their descendants.
enum class Construction { ByName, NotByName };

// The description that class C's StaticClass keeps: `name` is the class name the data files use,
// `parent` the description of C's base class (nullptr for NamedObject itself), and `addProps`
// appends the properties C publishes itself.
template <class C>
ClassInfo DescribeClass(std::string name, const ClassInfo* parent,
                        void (*addProps)(std::vector<PropInfo>& props) = nullptr,
                        Construction construction = Construction::ByName) {
    ClassInfo info;
    info.Name = std::move(name);
    info.Parent = parent;
    if (construction == Construction::ByName) {
        info.Create = [] { return std::make_unique<C>(); };
    }
    if (addProps != nullptr) {
        addProps(info.Props);
    }
    return info;
}

// The list of classes that can be created by name. One program-wide instance (Global) starts
// with NamedObject; each module adds its concrete classes through a registration function.
class ClassRegistry {
public:
    static ClassRegistry& Global();

    // Adds the class unless one of the same name is already registered.
    void Register(const ClassInfo& info);
    // The first registered class of exactly that name (case-sensitive), or nullptr.
    const ClassInfo* FindClass(std::string_view className) const;
    // A new instance of the named class, or nullptr when it is not registered.
    std::unique_ptr<NamedObject> Construct(std::string_view className) const;
    int Count() const { return static_cast<int>(classes_.size()); }
    const ClassInfo& Get(int index) const { return *classes_.at(static_cast<size_t>(index)); }

private:
    ClassRegistry();
    std::vector<const ClassInfo*> classes_;
};

}  // namespace gw
