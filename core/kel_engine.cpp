/*
 * Keeps the engine's objects, owned in a vector in creation order, and resolves names and parent
 * links over that vector. Objects are created by class name from the global TKel registry. Text
 * access to properties goes through each object's class description. Deleting one object first
 * clears the parent pointers that would point at it.
 */
#include "core/kel_engine.h"

#include <algorithm>

namespace gw {

namespace {

// Throws EKelPropertyError naming the property and the object's class when no class in the chain
// publishes the property.
const TKelPropInfo& RequireProp(const TKelObject& object, const std::string& propName) {
    const TKelPropInfo* prop = object.ClassType().FindProp(propName);
    if (prop == nullptr) {
        throw EKelPropertyError("Unknown property \"" + propName + "\" of class " + object.ClassName());
    }
    return *prop;
}

}  // namespace

void SetObjectProp(TKelObject& object, const std::string& propName, const std::string& value) {
    RequireProp(object, propName).WriteText(object, value);
}

std::string GetObjectProp(const TKelObject& object, const std::string& propName) {
    return RequireProp(object, propName).ReadText(object);
}

// The qualified call runs this class's Clear, the one a call made from the destructor reaches in
// any case.
TKelEngine::~TKelEngine() { TKelEngine::Clear(); }

int TKelEngine::AddObject(std::unique_ptr<TKelObject> object) {
    objects_.push_back(std::move(object));
    return Count() - 1;
}

int TKelEngine::CreateObject(const std::string& name, const std::string& parentName,
                             const std::string& className) {
    std::unique_ptr<TKelObject> object = TKelClassReg::Global().Construct(className);
    if (!object) {
        return -1;
    }
    // The reference is taken before the unique_ptr is moved into the vector, which leaves the
    // local empty.
    TKelObject& created = *object;
    int index = AddObject(std::move(object));
    // Engine is set before SetName so the duplicate-name check can see the other objects; a clash
    // leaves the new object with an empty name, yet it keeps its index.
    created.Engine = this;
    created.ParentName = parentName;
    created.SetName(name);
    return index;
}

// Linear and case-sensitive, returning the first match; an empty name finds the first unnamed
// object.
int TKelEngine::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]->Name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TKelObject* TKelEngine::FindObject(const std::string& name) const { return Object(IndexOf(name)); }

TKelObject* TKelEngine::Object(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return objects_[static_cast<size_t>(index)].get();
}

void TKelEngine::DeleteByIndex(int index) {
    TKelObject* victim = Object(index);
    if (victim == nullptr) {
        return;
    }
    // Children are unlinked while the object is still alive; after the erase, every later index
    // shifts down by one.
    ObjectRemoving(*victim);
    objects_.erase(objects_.begin() + index);
}

void TKelEngine::DeleteObject(const std::string& name) { DeleteByIndex(IndexOf(name)); }

// Clear skips ObjectRemoving because every object goes at once, so no surviving pointer is left to
// reset.
void TKelEngine::Clear() { objects_.clear(); }

void TKelEngine::ObjectRemoving(TKelObject& object) {
    // A child keeps pointing at its parent until the next UpdateParents; never at freed memory.
    for (const auto& other : objects_) {
        if (other->Parent == &object) {
            other->Parent = nullptr;
        }
    }
}

// Parent links come only from ParentName; run this after loading or renaming. A name that matches
// nothing gives a null Parent.
void TKelEngine::UpdateParents() {
    for (const auto& object : objects_) {
        object->UpdateParent();
    }
}

bool TKelEngine::SetProp(const std::string& objectName, const std::string& propName, const std::string& value) {
    TKelObject* object = FindObject(objectName);
    if (object == nullptr) {
        return false;
    }
    SetObjectProp(*object, propName, value);
    return true;
}

std::optional<std::string> TKelEngine::GetProp(const std::string& objectName, const std::string& propName) const {
    TKelObject* object = FindObject(objectName);
    if (object == nullptr) {
        return std::nullopt;
    }
    return GetObjectProp(*object, propName);
}

}  // namespace gw
