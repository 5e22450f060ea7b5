#pragma once

#include <string>
#include <string_view>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// The key of a translated text, where content gives one. It is written and used like a plain text, but lets the
/// content test find every term that the table lacks.
struct Term {
    Term() = default;
    Term(std::string key) : Key(std::move(key)) {}
    Term(const char* key) : Key(key) {}

    /// For the rest of the run, content that names a term the `Localizer` does not have fails to load.
    static void RejectUnknown();

    bool IsSet() const { return !Key.empty(); }
    operator const std::string&() const { return Key; }
    operator std::string_view() const { return Key; }
    bool operator==(const Term&) const = default;

    std::string Key;
};

}  // namespace Fernhollow
