#pragma once

#include "Engine/Object/PerRun.h"
#include "Engine/Scene/Scenes.h"

namespace Fernhollow {

/// The base of a component that the game has one of, on an object of its own that survives scene loads.
template <class T>
class SingletonComponent : public Component {
public:
    /// Makes it on first use, and again should its object be destroyed.
    static T& Instance() {
        Ref<T>& instance = PerRun<Slot>().instance;
        if (instance && !instance->IsDestroyed()) return *instance;

        instance = New<T>();
        // Services still unsubscribe once the scenes have gone; they get an instance that is on no object.
        SceneObject& survivors = Scenes::Current().Survivors();
        if (!survivors.IsDestroyed()) SceneObject::Create("EngineEventProvider", &survivors).AddComponent(*instance);
        static_cast<SingletonComponent&>(*instance).Initialize();
        return *instance;
    }

    virtual void Initialize() {}

private:
    /// Only T derives from it, so that `Instance` makes the right class.
    friend T;
    SingletonComponent() = default;

    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace Fernhollow
