#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Object/PerRun.h"

namespace Fernhollow {

template <class T>
class MultitonAssetsByName;

/// The base of a family of assets: every T in the content, reached without the container.
template <class T>
class MultitonAssets : public Asset {
public:
    /// Empty until `Init`.
    static const std::vector<T*>& Objects() { return PerRun<Family>().objects; }

    /// Loads the family and initialises each member, afresh on every call.
    static void Init() {
        PerRun<Family>().objects = AssetLibrary::Current().LoadAll<T>();
        for (MultitonAssets* asset : Objects()) asset->Initialize();
    }

    virtual void Initialize() {}

private:
    /// Only T derives from it, so that `Init` loads the right class.
    friend T;
    friend MultitonAssetsByName<T>;
    MultitonAssets() = default;

    struct Family {
        std::vector<T*> objects;
    };
};

/// A family whose members are also found by their asset names, which is how saves refer to them.
template <class T>
class MultitonAssetsByName : public MultitonAssets<T> {
public:
    /// `ByName().ValueOr(name)` gives null for an unknown name.
    static const OrderedMap<std::string, T*>& ByName() { return PerRun<Index>().byName; }

    /// Throws at the second of two assets with one name.
    static void Init() {
        MultitonAssets<T>::Init();
        auto& byName = PerRun<Index>().byName;
        byName.clear();
        for (T* asset : MultitonAssets<T>::Objects()) {
            if (const T* twin = byName.ValueOr(asset->AssetName)) {
                throw std::invalid_argument("'" + twin->AssetKey + "' and '" + asset->AssetKey + "' share a name");
            }
            byName.Add(asset->AssetName, asset);
        }
    }

private:
    friend T;
    MultitonAssetsByName() = default;

    struct Index {
        OrderedMap<std::string, T*> byName;
    };
};

}  // namespace Fernhollow
