#pragma once

#include <type_traits>
#include <vector>

#include "Engine/Object/Ref.h"

namespace Fernhollow::ListExtensions {

/// Cuts the tail off, or appends the filler until the list has the size.
template <class T>
void Resize(std::vector<T>& list, int size, const std::type_identity_t<T>& filler) {
    list.resize(size, filler);
}

template <class T>
void Resize(std::vector<T>& list, int size) {
    list.resize(size);
}

/// Without a filler, all new places of a list of objects share one new object.
template <class T>
void Resize(std::vector<Ref<T>>& list, int size) {
    list.resize(size, New<T>());
}

}  // namespace Fernhollow::ListExtensions
