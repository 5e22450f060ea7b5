/*
 * Moves numbers between memory of a described width and the wide types `int64_t` and `double`. The
 * integer functions share `WithWidth`, which picks the C++ type from the size and sign of the
 * shape, and the float functions choose between single and double by size. Writes check the range
 * before they touch the destination, so a throw leaves the old value in place.
 */
#include "Engine/Reflection/Numbers.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Fernhollow::Engine::Numbers {
namespace {

/// Calls the action with a zero of the C++ integer type that has the type's width and sign.
template <class Action>
auto WithWidth(const Type& type, Action action) {
    const bool isSigned = type.shape.isSigned;
    // The branches differ in the types they pass, which the lint pass does not see.
    // NOLINTBEGIN(bugprone-branch-clone)
    switch (type.shape.size) {
        case 1: return isSigned ? action(int8_t()) : action(uint8_t());
        case 2: return isSigned ? action(int16_t()) : action(uint16_t());
        case 4: return isSigned ? action(int32_t()) : action(uint32_t());
        // A size other than 1, 2 or 4 is treated as eight bytes.
        default: return isSigned ? action(int64_t()) : action(uint64_t());
    }
    // NOLINTEND(bugprone-branch-clone)
}

bool IsSingle(const Type& type) {
    return type.shape.size == sizeof(float);
}

[[noreturn]] void ThrowTooLarge(const Type& type, auto number) {
    throw std::out_of_range(fmt::format("{} does not fit in a {}", number, type.Name()));
}

}  // namespace

int64_t ReadInteger(const Type& type, const void* address) {
    return WithWidth(type, [&](auto stored) {
        // Copying the bytes lets an enumerator be read through an integer of its width without
        // breaking the aliasing rules.
        std::memcpy(&stored, address, sizeof(stored));
        return static_cast<int64_t>(stored);
    });
}

void WriteInteger(const Type& type, void* address, int64_t number) {
    WithWidth(type, [&]<class Stored>(Stored stored) {
        // Compares by value across signs: for a `uint8_t`, 300 and -1 both throw, where a bare
        // cast would store 44 and 255.
        if (!std::in_range<Stored>(number)) ThrowTooLarge(type, number);
        stored = static_cast<Stored>(number);
        std::memcpy(address, &stored, sizeof(stored));
    });
}

double ReadFloat(const Type& type, const void* address) {
    return IsSingle(type) ? *static_cast<const float*>(address) : *static_cast<const double*>(address);
}

void WriteFloat(const Type& type, void* address, double number) {
    if (!IsSingle(type)) {
        *static_cast<double*>(address) = number;
        return;
    }
    const auto single = static_cast<float>(number);
    // 1e39 turns infinite as a float and throws, while a number that was already infinite or NaN
    // is stored as it is.
    if (std::isfinite(number) && !std::isfinite(single)) ThrowTooLarge(type, number);
    *static_cast<float*>(address) = single;
}

std::string FloatText(const Type& type, const void* address) {
    const double number = ReadFloat(type, address);
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Formatted at its own width, a float 0.1 gives "0.1"; as a double it would give
    // "0.10000000149011612".
    return IsSingle(type) ? fmt::format("{}", static_cast<float>(number)) : fmt::format("{}", number);
}

}  // namespace Fernhollow::Engine::Numbers
