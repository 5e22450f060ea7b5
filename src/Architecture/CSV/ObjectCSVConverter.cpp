/*
 * Maps CSV columns to a type's data members through reflection. ReadItems resolves the title row
 * to members once, then asks the caller for a new item for each further row and sets its fields;
 * WriteItems builds the same layout in reverse. FromString and ToString convert the single cells
 * between text and typed values.
 */
#include "Architecture/CSV/ObjectCSVConverter.h"

#include <ranges>

#include "Architecture/Utils/ReflectionUtils.h"
#include "Engine/Object/Lists.h"

namespace Fernhollow::ObjectCSVConverter {
namespace {

constexpr std::string_view TrueStatements[] = {"true", "истина", "да"};

Value NumberOrZero(const Type& type, std::string text) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased. Otherwise " +5 " becomes "5" over these two lines.
    text.erase(text.find_last_not_of(" \t") + 1);
    text.erase(0, text.find_first_not_of(" \t+"));
    try {
        return Value::Parse(type, text);
    } catch (const std::exception&) {
        return Value::Blank(type);
    }
}

// Null marks a column to skip; it keeps its place so that later columns still line up with their
// fields.
const Member* FieldOfColumn(const Type& type, const CSVUtils::Cell& title) {
    if (!title || title->starts_with('#')) return nullptr;
    const Member* member = type.FindMember(*title);
    return member && member->IsData() ? member : nullptr;
}

}  // namespace

Value FromString(const Type& type, const CSVUtils::Cell& cell) {
    switch (type.shape.kind) {
        case Type::Kind::Bool: return cell && Contains(TrueStatements, *cell);
        case Type::Kind::Integer:
        case Type::Kind::Float: return NumberOrZero(type, cell.value_or(""));
        default: return cell;
    }
}

std::string ToString(const Type& type, const Value& value) {
    if (type.shape.kind == Type::Kind::Bool) return value.To<bool>() ? "true" : "false";
    return value.ToString();
}

void ReadItems(const Type& type, std::string_view text, const std::function<Instance()>& addItem) {
    // Filling short rows makes each row as wide as the title row, so indexing fields by column
    // below stays in range. Titles added this way are absent and skipped.
    const CSVUtils::Table table = CSVUtils::FromString(text, true);
    if (table.empty()) return;

    std::vector<const Member*> fields;
    for (const CSVUtils::Cell& title : table.front()) fields.push_back(FieldOfColumn(type, title));

    for (const CSVUtils::Row& row : table | std::views::drop(1)) {
        // The item is filled before the next one is requested, because FromCSV keeps struct items
        // in a vector that may move them when it grows.
        const Instance item = addItem();
        for (size_t column = 0; column < row.size(); ++column) {
            if (const Member* field = fields[column]) field->Set(item, FromString(field->valueType(), row[column]));
        }
    }
}

std::string WriteItems(const Type& type, const std::vector<Instance>& items, bool addPrimaryField) {
    const auto fields = ReflectionUtils::GetAllFields(type);
    // The table starts with one empty row, which takes the titles.
    CSVUtils::Table table(1);
    if (addPrimaryField) table.front().emplace_back("#");
    for (const Member* field : fields) table.front().emplace_back(field->name);

    for (size_t index = 0; index < items.size(); ++index) {
        CSVUtils::Row& row = table.emplace_back();
        if (addPrimaryField) row.emplace_back(std::to_string(index));
        for (const Member* field : fields) row.emplace_back(ToString(field->valueType(), field->Get(items[index])));
    }
    return CSVUtils::ToString(table);
}

}  // namespace Fernhollow::ObjectCSVConverter
