#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace Fernhollow::Engine {

/// A pointer to a member or function with its type forgotten, so that it can be stored and compared by plain code.
class ErasedPointer {
public:
    ErasedPointer() = default;

    template <class P>
    explicit ErasedPointer(P pointer) {
        static_assert(sizeof(P) <= sizeof(_bytes));
        std::memcpy(_bytes.data(), &pointer, sizeof(P));
    }

    template <class P>
    P As() const {
        P pointer;
        std::memcpy(&pointer, _bytes.data(), sizeof(P));
        return pointer;
    }

    bool operator==(const ErasedPointer& other) const { return _bytes == other._bytes; }

private:
    std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};

}  // namespace Fernhollow::Engine
