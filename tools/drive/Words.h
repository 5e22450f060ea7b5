#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/System/Maths/Math.h"
#include "tools/drive/Errors.h"

namespace Fernhollow::Drive {

using Words = std::vector<std::string>;

/// Splits at spaces, except between double quotes, which are dropped.
Words SplitWords(std::string_view line);

/// The whole text must be the number, with a plus sign if it likes. These throw a `UsageError`.
template <class Number>
Number ToNumber(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('+') ? 1 : 0);
    Number number{};
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (problem != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
        throw UsageError("\"" + std::string(text) + "\" is not a number that fits here");
    }
    return number;
}

/// "3,4" or "540x960".
Vec2 ToPair(std::string_view text, char separator = ',');

}  // namespace Fernhollow::Drive
