/*
 * Cuts script lines into words and texts into pairs of numbers, throwing a `UsageError` on
 * malformed input.
 */
#include "tools/drive/Words.h"

#include <cctype>

namespace Fernhollow::Drive {

Words SplitWords(std::string_view line) {
    Words words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char c : line) {
        if (!inQuotes && std::isspace(static_cast<unsigned char>(c))) {
            inWord = false;
            continue;
        }
        // An opening quote starts a word too, so "" gives an empty word, and a"b c"d is the single
        // word ab cd.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (c == '"') {
            inQuotes = !inQuotes;
        } else {
            words.back() += c;
        }
    }
    if (inQuotes) throw UsageError("A quote is not closed");
    return words;
}

Vec2 ToPair(std::string_view text, char separator) {
    const size_t middle = text.find(separator);
    if (middle == text.npos)
        throw UsageError("\"" + std::string(text) + "\" is not two numbers with a '" + separator + "' between");
    // Only the first separator splits, so 1x2x3 fails in `ToNumber` on "2x3".
    return {ToNumber<float>(text.substr(0, middle)), ToNumber<float>(text.substr(middle + 1))};
}

}  // namespace Fernhollow::Drive
