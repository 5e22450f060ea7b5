#pragma once

#include <utility>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

/// A value with its weight. Content writes `[3, fern]` or `{WeightValue: 3, Value: fern}`; no `DESCRIBE` is needed.
template <class T>
struct Weighted {
    /// Content is read into a default-made pair, so naming the description here describes every pair that needs it.
    Weighted() { static_cast<void>(Description<Weighted>::Registered); }
    Weighted(float weight, T value) : WeightValue(weight), Value(std::move(value)) {}

    float Weight() const { return WeightValue; }

    float WeightValue = 0;
    T Value{};
};

template <class T>
struct Engine::Description<Weighted<T>> {
    static void Fill(TypeBuilder<Weighted<T>>& type) {
        type.Field("WeightValue", &Weighted<T>::WeightValue).Field("Value", &Weighted<T>::Value);
    }
    static inline const bool Registered = TypeBuilder<Weighted<T>>::Register(&Fill);
};

}  // namespace Fernhollow
