#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "Engine/Reflection/Type.h"

namespace Fernhollow {

/// A state of a `StateMachine`: a value of any described enumeration, or none. Content writes "PetStates.HappyIdle".
class StateId {
public:
    StateId() = default;
    template <class Enum>
        requires std::is_enum_v<Enum>
    StateId(Enum value) : _enumeration(&TypeOf<Enum>()), _value(static_cast<int64_t>(value)) {}

    /// An empty text is none. Throws for any other that names no value.
    static StateId Parse(const std::string& text);
    /// What `Parse` reads.
    std::string FullName() const;
    /// The value's name alone.
    std::string ToString() const;

    bool IsSet() const { return _enumeration != nullptr; }
    bool operator==(const StateId&) const = default;

private:
    friend std::hash<StateId>;

    const Type* _enumeration = nullptr;
    int64_t _value = 0;
};

}  // namespace Fernhollow

template <>
struct std::hash<Fernhollow::StateId> {
    size_t operator()(const Fernhollow::StateId& state) const { return static_cast<size_t>(state._value); }
};
