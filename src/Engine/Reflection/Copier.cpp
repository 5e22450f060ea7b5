/*
 * Copies objects by walking their described members. `CopyObject` makes a blank instance and hands
 * it to `CopyFields`, which sends each stored, settable member through `CopyValue`; that in turn
 * recurses into references, collections and nested classes. `_copies` lasts as long as the copier,
 * so later calls on the same copier still find the objects copied earlier.
 */
#include "Engine/Reflection/Copier.h"

#include "Engine/Object/Asset.h"

namespace Fernhollow::Engine {
namespace {

using Kind = Type::Kind;

bool IsScalar(const Type& type) {
    const Kind kind = type.shape.kind;
    return kind == Kind::Bool || kind == Kind::Integer || kind == Kind::Float || kind == Kind::Text ||
           kind == Kind::Enum;
}

}  // namespace

Ref<Object> Copier::CopyObject(const Object& original) {
    Ref<Object> copy = original.GetType().Create();
    // Mapped before its fields are copied, so that a child's reference back to this object finds
    // the copy, and a cycle of owning references ends.
    Map(original, *copy);
    CopyFields(original, *copy);
    return copy;
}

void Copier::CopyFields(const Instance& from, const Instance& to) {
    for (const Member* member : from.type->Members()) {
        if (!member->isStored || !member->CanSet()) continue;
        const Type& type = member->valueType();
        if (member->IsData()) {
            CopyValue(type, member->AddressIn(from), member->AddressIn(to));
            continue;
        }
        // A property has no address, so the getter's result and its copy each get a blank to live
        // in before the setter is called.
        const Value value = Value::Blank(type);
        const Value copy = Value::Blank(type);
        member->Get(from).Write(type, value.Address());
        CopyValue(type, value.Address(), copy.Address());
        member->Set(to, Value::Read(type, copy.Address()));
    }
}

bool Copier::IsShared(const Object& object) const {
    return object.Is<Asset>();
}

void Copier::CopyValue(const Type& type, const void* from, void* to) {
    const Type::Shape& shape = type.shape;
    if (shape.kind == Kind::Reference) return shape.point(to, Counterpart(shape.target(from), shape.isOwning));
    // A list of plain scalars is assigned whole below; keyed collections and lists of anything
    // else may hold references, so they go element by element.
    if (shape.visit && (shape.key || !IsScalar(shape.element()))) return CopyCollection(type, from, to);
    // The assignment also carries over fields that are not described; `CopyFields` then replaces
    // the references inside with their counterparts.
    shape.assign(to, from);
    if (shape.kind == Kind::Class) CopyFields({type, from}, {type, to});
}

void Copier::CopyCollection(const Type& type, const void* from, void* to) {
    const Type::Shape& shape = type.shape;
    const auto copyOf = [this](const Type& partType, const void* part) {
        Value copy = Value::Blank(partType);
        CopyValue(partType, part, copy.Address());
        return copy;
    };
    // The constructor may have filled the collection already, so it is emptied before the
    // insertions.
    Value::Blank(type).Write(type, to);
    shape.visit(from, [&](const void* key, const void* element) {
        const Value keyCopy = key ? copyOf(shape.key(), key) : Value();
        shape.insert(to, keyCopy.Address(), copyOf(shape.element(), element).Address());
    });
}

Object* Copier::Counterpart(Object* original, bool isOwned) {
    if (!original) return nullptr;
    if (const auto known = _copies.find(original); known != _copies.end()) return known->second;
    return isOwned && !IsShared(*original) ? CopyObject(*original).Get() : original;
}

}  // namespace Fernhollow::Engine
