#pragma once

#include <type_traits>

#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {

/// Has the function called when the run ends; the latest is called first.
void AtEndOfRun(void (*cleanUp)());

/// Drops all process-wide state. `Runtime` calls it when it goes.
void EndRun();

/// The process-wide T, made on first use. It takes the place of a mutable static: it goes when the run ends, so a
/// test or a restart in the same process begins afresh.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (instance) return *instance;
    if constexpr (std::is_base_of_v<Object, T>) {
        static Ref<T> owner;
        owner = New<T>();
        instance = owner;
        AtEndOfRun([] {
            owner = nullptr;
            Object::FreeReleased();
            instance = nullptr;
        });
    } else {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace Fernhollow::Engine
