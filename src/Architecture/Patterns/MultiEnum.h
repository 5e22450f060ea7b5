#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// A value of an enumeration that any module can add to: the name of the family and the name of the value.
/// Content writes "UIWindowType.Info"; saves hold the stored text, "UIWindowType:delimiter:Info".
class MultiEnum {
public:
    static const MultiEnum EMPTY;

    /// An absent value. It is not `EMPTY`, and it equals nothing, not even itself: never use one as a key.
    MultiEnum() = default;
    MultiEnum(std::string_view enumName, std::string_view enumValue)
        : EnumName(enumName), EnumValue(enumValue), _isPresent(true) {}

    /// Reads the stored text. A blank one gives `EMPTY`; any other without the delimiter throws.
    static MultiEnum Parse(std::string_view text);
    /// The same for a text from a save: a damaged one is logged and gives nothing, so that its entry can be skipped.
    static std::optional<MultiEnum> TryParse(std::string_view text);

    std::string ToStoredText() const;
    /// The value's name alone.
    const std::string& ToString() const { return EnumValue; }

    bool IsPresent() const { return _isPresent; }
    bool operator==(const MultiEnum& other) const;
    size_t GetHashCode() const;

    std::string EnumName;
    std::string EnumValue;

private:
    bool _isPresent = false;
};

inline const MultiEnum MultiEnum::EMPTY{"", ""};

/// Marks the class that declares a family. Another module extends the family by deriving from that class.
///
///     struct Weather : IMultiEnumObject {
///         static constexpr std::string_view ENUM_NAME = "Weather";
///         static inline const MultiEnum Sun{ENUM_NAME, "Sun"};
///     };
struct IMultiEnumObject {};

/// Holds a value that a designer chose.
struct MultiEnumBinding {
    MultiEnum Value;

    operator const MultiEnum&() const { return Value; }
    const std::string& ToString() const { return Value.EnumValue; }
};

}  // namespace Fernhollow

template <>
struct std::hash<Fernhollow::MultiEnum> {
    size_t operator()(const Fernhollow::MultiEnum& value) const { return value.GetHashCode(); }
};
