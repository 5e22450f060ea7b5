/*
 * Reads a whole number from text, returning nothing for blank text, trailing characters or
 * overflow.
 */
#include "Engine/Reflection/WholeNumber.h"

#include <charconv>

namespace Fernhollow::Engine {

std::optional<int> TryParseInt(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const size_t first = text.find_first_not_of(Space);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Space) - first + 1);
    // `from_chars` rejects a plus sign, so it is dropped: "+5" gives 5. "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace Fernhollow::Engine
