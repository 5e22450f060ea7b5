#pragma once

#include <functional>
#include <string>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Refers to a settings object by its ID. Content and saves write just the ID.
class IDBinding {
public:
    /// An absent ID. It reads as an empty text, but equals only another absent one.
    IDBinding() = default;
    explicit IDBinding(std::string id) : ID(std::move(id)), _isGiven(true) {}

    bool IsPresent() const { return _isGiven || !ID.empty(); }
    const std::string& ToString() const { return ID; }
    operator const std::string&() const { return ID; }

    bool operator==(const IDBinding& other) const { return ID == other.ID && IsPresent() == other.IsPresent(); }

    std::string ID;

private:
    bool _isGiven = false;
};

}  // namespace Fernhollow

template <>
struct std::hash<Fernhollow::IDBinding> {
    size_t operator()(const Fernhollow::IDBinding& binding) const { return std::hash<std::string>()(binding.ID); }
};
