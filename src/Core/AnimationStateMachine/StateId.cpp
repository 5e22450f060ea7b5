/*
 * Converts a state to and from the text "Enumeration.Value" with the help of the enumeration's
 * reflected type. An unset state becomes the empty text and the empty text an unset state, so the
 * two directions agree.
 */
#include "Core/AnimationStateMachine/StateId.h"

#include <stdexcept>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

StateId StateId::Parse(const std::string& text) {
    StateId state;
    if (text.empty()) return state;

    // The last dot splits the text, so the enumeration's name may contain dots itself: "A.B.Idle"
    // gives "A.B" and "Idle".
    const size_t dot = text.rfind('.');
    state._enumeration = Type::Find(text.substr(0, dot));
    const auto value = state._enumeration ? state._enumeration->EnumValue(text.substr(dot + 1)) : std::nullopt;
    if (!value) throw std::invalid_argument("'" + text + "' is not a state, which is written Enumeration.Value");
    state._value = *value;
    return state;
}

std::string StateId::FullName() const {
    return IsSet() ? _enumeration->Name() + "." + ToString() : "";
}

std::string StateId::ToString() const {
    return IsSet() ? _enumeration->EnumName(_value) : "";
}

DESCRIBE(StateId) {
    type.Text(&StateId::FullName, &StateId::Parse).StoredAsText();
}

}  // namespace Fernhollow
