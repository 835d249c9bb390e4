/*
 * Holds objects through owning pointers in a vector whose index is creation order, and resolves
 * every name through a linear first-match search. Creation goes through the class registry.
 * Deletion first calls ObjectRemoving so that no parent pointer dangles. Property access by text
 * finds the object by name, then the property in its class's table.
 */
#include "core/object_engine.h"

#include <algorithm>

namespace gw {

namespace {

// Turns an unknown property name into a PropertyError, so every text read or write below either
// reaches a real accessor or throws.
const PropInfo& RequireProp(const NamedObject& object, const std::string& propName) {
    const PropInfo* prop = object.ClassType().FindProp(propName);
    if (prop == nullptr) {
        throw PropertyError("Unknown property \"" + propName + "\" of class " + object.ClassName());
    }
    return *prop;
}

}  // namespace

void SetObjectProp(NamedObject& object, const std::string& propName, const std::string& value) {
    RequireProp(object, propName).WriteText(object, value);
}

std::string GetObjectProp(const NamedObject& object, const std::string& propName) {
    return RequireProp(object, propName).ReadText(object);
}

// Clear frees all objects without calling ObjectRemoving.
ObjectEngine::~ObjectEngine() { ObjectEngine::Clear(); }

int ObjectEngine::AddObject(std::unique_ptr<NamedObject> object) {
    objects_.push_back(std::move(object));
    return Count() - 1;
}

int ObjectEngine::CreateObject(const std::string& name, const std::string& parentName,
                             const std::string& className) {
    std::unique_ptr<NamedObject> object = ClassRegistry::Global().Construct(className);
    if (!object) {
        return -1;
    }
    // The reference stays valid after the move: ownership passes to the vector, but the object
    // itself stays where it is.
    NamedObject& created = *object;
    int index = AddObject(std::move(object));
    created.Engine = this;
    created.ParentName = parentName;
    // Engine is set first so that SetName checks the name against every object of this engine,
    // including the new one, whose name is still empty.
    created.SetName(name);
    return index;
}

// Scans from index 0, so the earliest created object with the name is returned; -1 when no object
// has it.
int ObjectEngine::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]->Name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

NamedObject* ObjectEngine::FindObject(const std::string& name) const { return Object(IndexOf(name)); }

NamedObject* ObjectEngine::Object(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return objects_[static_cast<size_t>(index)].get();
}

void ObjectEngine::DeleteByIndex(int index) {
    NamedObject* victim = Object(index);
    if (victim == nullptr) {
        return;
    }
    // Runs while the victim is still alive, so overrides can still read it. The erase then frees
    // it and moves every later index down by one.
    ObjectRemoving(*victim);
    objects_.erase(objects_.begin() + index);
}

void ObjectEngine::DeleteObject(const std::string& name) { DeleteByIndex(IndexOf(name)); }

void ObjectEngine::Clear() { objects_.clear(); }

void ObjectEngine::ObjectRemoving(NamedObject& object) {
    // A child keeps pointing at its parent until the next UpdateParents; never at freed memory.
    for (const auto& other : objects_) {
        if (other->Parent == &object) {
            other->Parent = nullptr;
        }
    }
}

void ObjectEngine::UpdateParents() {
    for (const auto& object : objects_) {
        object->UpdateParent();
    }
}

bool ObjectEngine::SetProp(const std::string& objectName, const std::string& propName, const std::string& value) {
    NamedObject* object = FindObject(objectName);
    if (object == nullptr) {
        return false;
    }
    SetObjectProp(*object, propName, value);
    return true;
}

std::optional<std::string> ObjectEngine::GetProp(const std::string& objectName, const std::string& propName) const {
    NamedObject* object = FindObject(objectName);
    if (object == nullptr) {
        return std::nullopt;
    }
    return GetObjectProp(*object, propName);
}

}  // namespace gw
