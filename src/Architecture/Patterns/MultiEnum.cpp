/*
 * Turns a `MultiEnum` into text and back, and compares and hashes it. Reading through the
 * description goes to `FromEitherText`, which takes both spellings and leaves all but the dotted
 * one to `Parse`; `TryParse` wraps `Parse` for callers that must carry on after a damaged text.
 * Writing uses the stored spelling alone.
 */
#include "Architecture/Patterns/MultiEnum.h"

#include <stdexcept>

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {
namespace {

constexpr std::string_view Delimiter = ":delimiter:";

/// Content may write "Family.Value" in place of the stored text.
MultiEnum FromEitherText(const std::string& text) {
    const size_t dot = text.find('.');
    // The delimiter is looked for as well, so that a stored text with a dot in one of its names is
    // not split there.
    if (dot == std::string::npos || text.find(Delimiter) != std::string::npos) return MultiEnum::Parse(text);
    return {text.substr(0, dot), text.substr(dot + 1)};
}

}  // namespace

MultiEnum MultiEnum::Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos) return EMPTY;
    const size_t nameEnd = text.find(Delimiter);
    if (nameEnd == std::string_view::npos) {
        throw std::out_of_range("'" + std::string(text) + "' does not name both an enum and a value");
    }
    const std::string_view rest = text.substr(nameEnd + Delimiter.size());
    // In "UIWindowType:delimiter:Info" `nameEnd` is 12 and the rest starts at 23; a second
    // delimiter would end the value.
    return {text.substr(0, nameEnd), rest.substr(0, rest.find(Delimiter))};
}

std::optional<MultiEnum> MultiEnum::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const std::out_of_range& error) {
        // Logged without arguments, so braces in the damaged text are not taken for placeholders.
        Log::Error(error.what());
        return std::nullopt;
    }
}

std::string MultiEnum::ToStoredText() const {
    return EnumName + std::string(Delimiter) + EnumValue;
}

bool MultiEnum::operator==(const MultiEnum& other) const {
    return _isPresent && other._isPresent && EnumValue == other.EnumValue && EnumName == other.EnumName;
}

size_t MultiEnum::GetHashCode() const {
    const std::hash<std::string> hash;
    return _isPresent ? static_cast<uint32_t>((hash(EnumName) * 397) ^ hash(EnumValue)) : 0;
}

DESCRIBE(MultiEnum) {
    type.Text(&MultiEnum::ToStoredText, &FromEitherText).StoredAsText();
    type.Property("EnumName", &MultiEnum::EnumName).Property("EnumValue", &MultiEnum::EnumValue);
}

DESCRIBE(MultiEnumBinding) {
    type.Field("Value", &MultiEnumBinding::Value).Text(&MultiEnumBinding::ToString);
}

}  // namespace Fernhollow
