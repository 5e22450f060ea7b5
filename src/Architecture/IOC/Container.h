#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Architecture/IOC/IShared.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Reflection/Type.h"

namespace Fernhollow::IOC {

struct ContainerTypeException : std::logic_error {
    using logic_error::logic_error;
};

struct ContainerInitializationException : std::logic_error {
    using logic_error::logic_error;
};

/// A small tree of containers, each with one shared object for each class and each shared interface. The game's own
/// services live in a `DiContainer` instead.
///
/// An object that is filed under several keys is listed, initialised and disposed once for each of them.
class Container final : public virtual Object {
public:
    /// Without a name it is numbered. The parent keeps it until it is disposed.
    explicit Container(Container* parent = nullptr, const std::optional<std::string>& name = {});

    const std::string& Name() const { return _name; }
    bool Active() const { return _active; }
    Container* Parent() const { return _parent; }
    const std::vector<Ref<Container>>& Childs() const { return _childs; }
    std::vector<Ref<IShared>> SharedObjects() const { return _shareds.Values(); }

    /// Files the object under T and T's shared interfaces. Throws at the first that is taken; the earlier ones stay.
    template <class T>
    T& Add(T& object) {
        Add(TypeOf<T>(), object);
        return object;
    }
    template <class T>
    T& Add() {
        return Add(*New<T>());
    }

    /// From this container or the nearest above it that has one. Throws when none has.
    IShared& Get(const Type& type) const;
    template <class T>
    T& Get() const {
        return dynamic_cast<T&>(Get(TypeOf<T>()));
    }

    /// Appends every object that is an I to the list, those of the topmost container first.
    template <class I>
    std::vector<I*> GetAll(bool includeParents, std::vector<I*> list = {}) const {
        if (includeParents && _parent) list = _parent->GetAll(true, std::move(list));
        for (const auto& [type, shared] : _shareds) {
            if (I* match = Cast<I>(shared)) list.push_back(match);
        }
        return list;
    }

    /// Injects the objects and becomes active. The parent must be active already.
    void Init(bool initObjects);
    /// Fills the target's `Inject` fields.
    void InjectAt(Object& target);
    /// Disposes the objects and leaves the parent. No child may be active.
    void Dispose();

private:
    void Add(const Type& type, IShared& object);
    void InjectFields(const Type& declaringType, Object& target);

    std::string _name;
    bool _active = false;
    Weak<Container> _parent;
    std::vector<Ref<Container>> _childs;
    OrderedMap<const Type*, Ref<IShared>> _shareds;
};

}  // namespace Fernhollow::IOC
