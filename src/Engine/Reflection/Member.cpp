/*
 * Reads, writes and calls members through untyped values. Variables are reached by address, while
 * properties and methods go through their erased functions.
 */
#include "Engine/Reflection/Member.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Fernhollow::Engine {
namespace {

Value Call(const Member::Function& function, const Instance& self, std::span<const Value> arguments) {
    // The erased function casts `self` straight to its owner, so it needs the address of that
    // base, which can differ from the object's own under multiple inheritance.
    return function.call(function.pointer, function.owner ? self.As(*function.owner) : nullptr, arguments);
}

}  // namespace

Value Member::Get(const Instance& self) const {
    return IsData() ? Value::Read(valueType(), AddressIn(self)) : Invoke(self);
}

void Member::Set(const Instance& self, const Value& value) const {
    if (IsData()) return value.Write(valueType(), AddressIn(self));
    if (!setter.call) throw std::invalid_argument(fmt::format("{}.{} is read-only", self.type->Name(), name));
    Call(setter, self, {&value, 1});
}

Value Member::Invoke(const Instance& self, std::span<const Value> arguments) const {
    // A variable has no getter function and is refused here; a property's getter takes no
    // arguments.
    if (!getter.call || arguments.size() != parameterTypes.size()) {
        throw std::invalid_argument(
            fmt::format("{}.{} cannot be called with {} arguments", self.type->Name(), name, arguments.size()));
    }
    return Call(getter, self, arguments);
}

}  // namespace Fernhollow::Engine
