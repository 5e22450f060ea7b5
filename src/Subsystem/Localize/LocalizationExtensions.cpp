/*
 * Fetches a term's text through the `Localizer` and fills in its arguments.
 */
#include "Subsystem/Localize/LocalizationExtensions.h"

#include <fmt/format.h>

#include "Architecture/Logger/Log.h"
#include "Subsystem/Localize/Localizer.h"

namespace Fernhollow {

std::string LocalizationExtensions::GetLocalized(std::optional<std::string_view> term) {
    return Localizer::Localize(term);
}

std::string LocalizationExtensions::FormatLocalized(std::optional<std::string_view> term, fmt::format_args args) {
    std::string text = GetLocalized(term);
    // The text comes from a table, so its placeholders can be checked against the arguments only
    // at run time; "{1}" with one argument throws here.
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        Log::Error("The text of the term '{0}' cannot be filled in: {1}", term.value_or(""), error.what());
        return text;
    }
}

}  // namespace Fernhollow
