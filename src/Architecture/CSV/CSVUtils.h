#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads and writes comma-separated text. Inside quotes a doubled quote is one quote, and a backslash takes the next
/// character as it is, so backslash-n is the letter n; a line break is simply written inside the quotes.
namespace Fernhollow::CSVUtils {

constexpr char cellSeparator = ',';
constexpr char lineSeparator1 = '\r';
constexpr char lineSeparator2 = '\n';
constexpr char escapeCharacter = '\\';
constexpr char stringWrapper = '"';

/// Absent where a short row was filled up, which is not the same as empty.
using Cell = std::optional<std::string>;
using Row = std::vector<Cell>;
using Table = std::vector<Row>;

/// Any text gives a table. With `forceFillColls`, short rows are filled up to the widest.
Table FromString(std::string_view text, bool forceFillColls);

/// An absent cell is written as an empty one.
std::string ToString(const Table& table);

}  // namespace Fernhollow::CSVUtils
