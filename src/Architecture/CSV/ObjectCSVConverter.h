#pragma once

#include <functional>

#include "Architecture/CSV/CSVUtils.h"
#include "Engine/Reflection/Member.h"

/// Turns lists of described structs or objects into CSV and back: a column for each field, a row for each item.
namespace Fernhollow::ObjectCSVConverter {

/// A cell as a value of the type. A number that cannot be read is 0, and only "true", "истина" and "да" are true.
/// Every type but numbers and switches gets the text itself.
Value FromString(const Type& type, const CSVUtils::Cell& cell);
std::string ToString(const Type& type, const Value& value);

/// The untyped halves of `FromCSV` and `ToCSV`.
void ReadItems(const Type& type, std::string_view text, const std::function<Instance()>& addItem);
std::string WriteItems(const Type& type, const std::vector<Instance>& items, bool addPrimaryField);

/// A column whose title starts with "#" or names no field is skipped.
template <class T>
auto FromCSV(std::string_view text) {
    std::vector<std::conditional_t<ObjectClass<T>, Ref<T>, T>> items;
    ReadItems(TypeOf<T>(), text, [&] {
        if constexpr (ObjectClass<T>) {
            return Instance::Of(*items.emplace_back(New<T>()));
        } else {
            return Instance::Of(items.emplace_back());
        }
    });
    return items;
}

/// With `addPrimaryField`, a first column "#" numbers the rows from 0.
template <class T, class List>
std::string ToCSV(const List& items, bool addPrimaryField) {
    std::vector<Instance> instances;
    for (const auto& item : items) {
        if constexpr (ObjectClass<T>) {
            instances.push_back(Instance::Of(*item));
        } else {
            instances.push_back(Instance::Of(item));
        }
    }
    return WriteItems(TypeOf<T>(), instances, addPrimaryField);
}

}  // namespace Fernhollow::ObjectCSVConverter
