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
        Weak<T>& instance = PerRun<Slot>().instance;
        if (instance) return *instance;

        instance = SceneObject::Create("EngineEventProvider", &Scenes::Current().Survivors()).AddComponent<T>();
        static_cast<SingletonComponent&>(*instance).Initialize();
        return *instance;
    }

    virtual void Initialize() {}

private:
    struct Slot {
        Weak<T> instance;
    };
};

}  // namespace Fernhollow
