#pragma once

#include <unordered_map>

#include "Engine/Reflection/Member.h"

namespace Fernhollow::Engine {

/// Makes deep copies through the stored members of descriptions. An object held by a `Ref` is copied too, once,
/// unless it is shared; any other reference is kept, or follows its target when that was copied.
class Copier {
public:
    virtual ~Copier() = default;

    Ref<Object> CopyObject(const Object& original);
    void CopyFields(const Instance& from, const Instance& to);

protected:
    /// Assets, unless overridden.
    virtual bool IsShared(const Object& object) const;
    /// References to the original will point at the copy.
    void Map(const Object& original, Object& copy) { _copies[&original] = &copy; }

private:
    void CopyValue(const Type& type, const void* from, void* to);
    void CopyCollection(const Type& type, const void* from, void* to);
    Object* Counterpart(Object* original, bool isOwned);

    std::unordered_map<const Object*, Object*> _copies;
};

/// A deep copy of a described object, such as an entry of a settings asset.
template <class T>
Ref<T> DeepCopy(const T& original) {
    return dynamic_cast<T&>(*Copier().CopyObject(original));
}

}  // namespace Fernhollow::Engine
