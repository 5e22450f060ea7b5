#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Refers to a settings object by its ID. Content and saves write just the ID.
///
/// A binding is a thing of its own, the way a shared settings object is: its copies share its identity, and as the
/// key of a table it stands apart from every other binding, even one with the same ID that `==` holds equal to it.
class IDBinding {
public:
    /// An absent ID. It reads as an empty text, but equals only another absent one.
    IDBinding();
    explicit IDBinding(std::string id);

    bool IsPresent() const { return _isGiven || !ID.empty(); }
    const std::string& ToString() const { return ID; }
    operator const std::string&() const { return ID; }

    bool operator==(const IDBinding& other) const { return ID == other.ID && IsPresent() == other.IsPresent(); }
    /// True for a binding and its copies only.
    bool IsSame(const IDBinding& other) const { return _identity == other._identity; }
    uint64_t Identity() const { return _identity; }

    std::string ID;

private:
    bool _isGiven = false;
    uint64_t _identity;
};

}  // namespace Fernhollow

/// Tables key bindings by identity, not by ID.
template <>
struct std::hash<Fernhollow::IDBinding> {
    size_t operator()(const Fernhollow::IDBinding& binding) const { return std::hash<uint64_t>()(binding.Identity()); }
};

template <>
struct std::equal_to<Fernhollow::IDBinding> {
    bool operator()(const Fernhollow::IDBinding& a, const Fernhollow::IDBinding& b) const { return a.IsSame(b); }
};
