#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/class_registry.h"

namespace gw {

class ObjectEngine;

// A named object owned by an engine, whose published properties are read and written by name
// as text. Every class publishes a static ClassInfo and returns it from ClassType().
class NamedObject {
public:
    NamedObject() = default;
    virtual ~NamedObject() = default;
    NamedObject(const NamedObject&) = delete;
    NamedObject& operator=(const NamedObject&) = delete;

    static const ClassInfo& StaticClass();
    virtual const ClassInfo& ClassType() const { return StaticClass(); }
    const std::string& ClassName() const { return ClassType().Name; }
    bool InheritsFrom(const ClassInfo& ancestor) const { return ClassType().InheritsFrom(ancestor); }
    bool IsExactly(const ClassInfo& cls) const { return &ClassType() == &cls; }

    // Copies Tag and Engine; descendants copy their own fields too.
    virtual void Assign(const NamedObject& source);
    // Stores the name unless another object of the owning engine already has it; in that case
    // the name stays as it was and the refusal is only logged.
    virtual void SetName(const std::string& newName);
    const std::string& Name() const { return name_; }

    // Parent := the engine's object named ParentName (nullptr when none).
    void UpdateParent();

    std::string ParentName;
    int32_t Tag = 0;
    // The owning engine; not owned. Set before the name.
    ObjectEngine* Engine = nullptr;
    // Resolved by UpdateParent; not owned. The engine clears it when the parent is deleted.
    NamedObject* Parent = nullptr;

protected:
    // Stores the name without the uniqueness check (used after the check has passed).
    void StoreName(const std::string& newName) { name_ = newName; }

private:
    std::string name_;
};

}  // namespace gw
