/*
 * A dependency container keyed by type and chained to an optional parent. Objects are filed with
 * Add; Init then fills their injected fields and starts them, and Dispose ends them. A parent must
 * be active before its child's Init, and its children inactive before its own Dispose.
 */
#include "Architecture/IOC/Container.h"

#include <fmt/format.h>

#include "Architecture/IOC/Inject.h"
#include "Architecture/Utils/ReflectionUtils.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/PerRun.h"

namespace Fernhollow::IOC {
namespace {

struct Numbering {
    int counter = 0;
};

bool IsSharedInterface(const Type& type) {
    // The markers themselves are no keys: filed under one, a second object with the same marker
    // would count as a duplicate.
    const bool isMarker = &type == &TypeOf<ISharedInterface>() || &type == &TypeOf<IShared>();
    return !isMarker && type.IsInterface() && type.IsA(TypeOf<ISharedInterface>());
}

}  // namespace

// The default name is built even when one is given, so named containers use up a number too. The
// first number gives "Container#0000".
Container::Container(Container* parent, const std::optional<std::string>& name)
    : _name(name.value_or(fmt::format("Container#{:04}", PerRun<Numbering>().counter++))), _parent(parent) {
    if (parent) parent->_childs.emplace_back(this);
}

void Container::Add(const Type& type, IShared& object) {
    const auto file = [&](const Type& key, const std::string& taken) {
        if (_shareds.Contains(&key)) throw ContainerTypeException(taken + key.Name() + "'");
        _shareds.Add(&key, object);
    };
    file(type, "Container already contains instance of Type '");
    for (const Type* base : type.Lineage()) {
        // The lineage can include the type itself, which is already filed and would throw as a
        // duplicate.
        if (base == &type || !IsSharedInterface(*base)) continue;
        file(*base, "Container already contains instance of Interface '");
    }
}

IShared& Container::Get(const Type& type) const {
    // An object here hides one of the same type in a parent.
    if (const auto* shared = _shareds.Find(&type)) return **shared;
    if (_parent) return _parent->Get(type);
    throw ContainerTypeException("Container doesn't contains element of Type '" + type.Name() + "'");
}

void Container::Init(bool initObjects) {
    if (_parent && !_parent->_active) {
        throw ContainerInitializationException(
            fmt::format("Can't initialize '{}': Parent container '{}' is not active!", _name, _parent->_name));
    }
    // Fields are filled for all objects before the first Init runs, so an Init can reach its
    // injected objects, though these may not be initialized yet.
    for (const auto& [type, shared] : _shareds) InjectFields(*type, *shared);
    if (initObjects) {
        for (const auto& shared : SharedObjects()) shared->Init();
    }
    // Set last, so a child container cannot be initialized from within an object's Init.
    _active = true;
}

void Container::InjectAt(Object& target) {
    InjectFields(target.GetType(), target);
}

void Container::Dispose() {
    // Checked before anything changes: an active child stops the disposal with this container
    // still active.
    for (const auto& child : _childs) {
        if (!child->_active) continue;
        throw ContainerInitializationException(
            fmt::format("Can't dispose '{}': Child container '{}' is active!", _name, child->_name));
    }
    _active = false;
    for (const auto& shared : SharedObjects()) shared->Dispose();
    if (_parent) RemoveFirst(_parent->_childs, this);
}

void Container::InjectFields(const Type& declaringType, Object& target) {
    const Type& marker = TypeOf<InjectedField>();
    for (const Member* member : ReflectionUtils::GetAllFields(declaringType)) {
        if (!member->valueType().IsA(marker)) continue;
        // Upcast turns the address of the concrete field into that of its InjectedField base,
        // which need not be the same.
        auto& field = *static_cast<InjectedField*>(member->valueType().Upcast(member->AddressIn(target), marker));
        // A field that wants a Container gets the one doing the injection, without a lookup.
        if (field.wanted == &TypeOf<Container>()) {
            field.object = this;
        } else {
            field.object = Get(*field.wanted);
        }
    }
}

}  // namespace Fernhollow::IOC
