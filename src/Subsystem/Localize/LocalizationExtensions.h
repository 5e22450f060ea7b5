#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "Subsystem/Localize/Term.h"

namespace Fernhollow {

/// How code gets the texts that players read.
inline namespace LocalizationExtensions {

/// The term's text, or the term itself when there is none.
std::string GetLocalized(std::optional<std::string_view> term);

/// The untyped half of `GetLocalizedFormat`.
std::string FormatLocalized(std::optional<std::string_view> term, fmt::format_args args);

/// The term's text with {0}, {1}, ... filled in. A text that does not fit its arguments is logged and shown as it is.
template <class... Args>
std::string GetLocalizedFormat(std::optional<std::string_view> term, const Args&... args) {
    return FormatLocalized(term, fmt::make_format_args(args...));
}

}  // namespace LocalizationExtensions
}  // namespace Fernhollow
