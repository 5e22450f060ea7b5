/*
 * Turns comma-separated text into a table and back. Reading consumes the text from the front one
 * character at a time, collecting a cell, then a row, then the table, and hands over to ReadQuoted
 * at a quote. Writing puts quotes only around cells that need them.
 */
#include "Architecture/CSV/CSVUtils.h"

#include <algorithm>
#include <utility>

namespace Fernhollow::CSVUtils {
namespace {

/// A cell with any of these is written in quotes.
constexpr std::string_view SPECIAL_CHAR[] = {",", "\n", "\r", "\"", "«", "»"};

// The text must not be empty; callers check that first.
char TakeFirst(std::string_view& text) {
    const char first = text.front();
    text.remove_prefix(1);
    return first;
}

/// Consumes the text up to and including the closing quote.
void ReadQuoted(std::string_view& text, std::string& cell) {
    while (!text.empty()) {
        const char character = TakeFirst(text);
        // A quote closes the cell unless another follows. In "a""b" the second quote sees the
        // third, falls through to the last branch and adds one quote, giving a"b.
        if (character == stringWrapper && !text.starts_with(stringWrapper)) return;
        if (character != stringWrapper && character != escapeCharacter) {
            cell += character;
        } else if (!text.empty()) {
            cell += TakeFirst(text);
        }
    }
}

void FillShortRows(Table& table) {
    size_t widest = 0;
    for (const Row& row : table) widest = std::max(widest, row.size());
    for (Row& row : table) row.resize(widest);
}

std::string WriteCell(const std::string& cell) {
    // The marks are searched for as strings because « and » take more than one char in UTF-8.
    const auto isInCell = [&](std::string_view special) { return cell.find(special) != std::string::npos; };
    if (std::ranges::none_of(SPECIAL_CHAR, isInCell)) return cell;

    std::string quoted(1, stringWrapper);
    for (const char character : cell) {
        // Inside quotes a backslash is doubled, since ReadQuoted would otherwise swallow it. A
        // cell returned bare above keeps single ones, which FromString reads literally outside
        // quotes.
        if (character == stringWrapper || character == escapeCharacter) quoted += character;
        quoted += character;
    }
    return quoted + stringWrapper;
}

}  // namespace

Table FromString(std::string_view text, bool forceFillColls) {
    Table table;
    Row row;
    std::string cell;
    while (!text.empty()) {
        switch (const char character = TakeFirst(text)) {
            // Dropping it outside quotes lets both CR LF and LF CR end just one row.
            case lineSeparator1: break;
            case stringWrapper: ReadQuoted(text, cell); break;
            case cellSeparator: row.emplace_back(std::exchange(cell, {})); break;
            case lineSeparator2:
                row.emplace_back(std::exchange(cell, {}));
                table.push_back(std::exchange(row, {}));
                break;
            default: cell += character;
        }
    }
    // The last row needs no line feed, and text that ends in one gains no extra row.
    if (!cell.empty()) row.emplace_back(std::move(cell));
    if (!row.empty()) table.push_back(std::move(row));
    if (forceFillColls) FillShortRows(table);
    return table;
}

std::string ToString(const Table& table) {
    std::string text;
    for (const Row& row : table) {
        // The line feed really does come first.
        if (&row != &table.front()) text += {lineSeparator2, lineSeparator1};
        for (const Cell& cell : row) {
            if (&cell != &row.front()) text += cellSeparator;
            text += WriteCell(cell.value_or(""));
        }
    }
    return text;
}

}  // namespace Fernhollow::CSVUtils
