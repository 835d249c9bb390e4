#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/named_object.h"

namespace gw {

// An ordered collection of named objects, created by class name through the class registry.
// Index order is creation order and is the order of every iteration (property application,
// drawing of windows, searches).
class ObjectEngine {
public:
    ObjectEngine() = default;
    virtual ~ObjectEngine();
    ObjectEngine(const ObjectEngine&) = delete;
    ObjectEngine& operator=(const ObjectEngine&) = delete;

    // Appends the object (taking ownership) and returns its index.
    int AddObject(std::unique_ptr<NamedObject> object);
    // Creates an object of a registered class, appends it, sets its engine, parent name and
    // then its name (a duplicate name leaves the new object unnamed). -1 for an unknown class.
    int CreateObject(const std::string& name, const std::string& parentName, const std::string& className);
    int IndexOf(const std::string& name) const;
    NamedObject* FindObject(const std::string& name) const;
    // Frees the object and closes the gap; an index outside the array does nothing.
    void DeleteByIndex(int index);
    virtual void DeleteObject(const std::string& name);
    virtual void Clear();
    void UpdateParents();

    // Writes a published property from text. False (and nothing done) when no object has the
    // name; throws PropertyError for an unknown property or a text that does not convert.
    bool SetProp(const std::string& objectName, const std::string& propName, const std::string& value);
    // The property as text; nullopt when no object has the name. Throws PropertyError for
    // a property the class does not publish.
    std::optional<std::string> GetProp(const std::string& objectName, const std::string& propName) const;

    int Count() const { return static_cast<int>(objects_.size()); }
    NamedObject* Object(int index) const;

protected:
    // Called just before an object is freed, so holders of plain pointers can let go of it.
    virtual void ObjectRemoving(NamedObject& object);

private:
    std::vector<std::unique_ptr<NamedObject>> objects_;
};

// Writes a published property of one object from text (the engine's SetProp without the lookup).
void SetObjectProp(NamedObject& object, const std::string& propName, const std::string& value);
std::string GetObjectProp(const NamedObject& object, const std::string& propName);

}  // namespace gw
