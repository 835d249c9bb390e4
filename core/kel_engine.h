#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/kel_object.h"

namespace gw {

// An ordered collection of named objects, created by class name through the class registry.
// Index order is creation order and is the order of every iteration (property application,
// drawing of windows, searches).
class TKelEngine {
public:
    TKelEngine() = default;
    virtual ~TKelEngine();
    TKelEngine(const TKelEngine&) = delete;
    TKelEngine& operator=(const TKelEngine&) = delete;

    // Appends the object (taking ownership) and returns its index.
    int AddObject(std::unique_ptr<TKelObject> object);
    // Creates an object of a registered class, appends it, sets its engine, parent name and
    // then its name (a duplicate name leaves the new object unnamed). -1 for an unknown class.
    int CreateObject(const std::string& name, const std::string& parentName, const std::string& className);
    int IndexOf(const std::string& name) const;
    TKelObject* FindObject(const std::string& name) const;
    // Frees the object and closes the gap; an index outside the array does nothing.
    void DeleteByIndex(int index);
    virtual void DeleteObject(const std::string& name);
    virtual void Clear();
    void UpdateParents();

    // Writes a published property from text. False (and nothing done) when no object has the
    // name; throws EKelPropertyError for an unknown property or a text that does not convert.
    bool SetProp(const std::string& objectName, const std::string& propName, const std::string& value);
    // The property as text; nullopt when no object has the name. Throws EKelPropertyError for
    // a property the class does not publish.
    std::optional<std::string> GetProp(const std::string& objectName, const std::string& propName) const;

    int Count() const { return static_cast<int>(objects_.size()); }
    TKelObject* Object(int index) const;

protected:
    // Called just before an object is freed, so holders of plain pointers can let go of it.
    virtual void ObjectRemoving(TKelObject& object);

private:
    std::vector<std::unique_ptr<TKelObject>> objects_;
};

// Writes a published property of one object from text (the engine's SetProp without the lookup).
void SetObjectProp(TKelObject& object, const std::string& propName, const std::string& value);
std::string GetObjectProp(const TKelObject& object, const std::string& propName);

}  // namespace gw
