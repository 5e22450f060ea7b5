#pragma once

#include <stdexcept>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Object/PerRun.h"

namespace Fernhollow {

/// The base of an asset that the content has one of, reached without the container.
template <class T>
class SingletonAsset : public Asset {
public:
    /// Loads and initialises it on first use. Throws while the content has none.
    static T& Instance() {
        Weak<T>& instance = PerRun<Slot>().instance;
        if (instance) return *instance;

        const std::vector<T*> all = AssetLibrary::Current().LoadAll<T>();
        if (all.empty()) throw std::runtime_error("The content has no " + TypeOf<T>().Name());
        instance = all.front();
        static_cast<SingletonAsset&>(*instance).Initialize();
        return *instance;
    }

    virtual void Initialize() {}

private:
    /// Only T derives from it, so that `Instance` looks for the right class.
    friend T;
    SingletonAsset() = default;

    struct Slot {
        Weak<T> instance;
    };
};

}  // namespace Fernhollow
