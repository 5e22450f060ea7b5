#pragma once

#include <string>
#include <vector>

#include "Architecture/Collections/KeyDictionary.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Render/Graphics/Image.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"

/// Kinds of settings that the game has no use for, to try references with.
namespace Fernhollow {

struct TestSettings final : ModuleSettings {
    ReferencedAsset<SceneObject> window;
    ReferencedAsset<Image> image;
};

/// A table that is stored as two parallel lists.
template <class Key, class Value>
struct EngineSerializedDictionary : OrderedMap<Key, Value> {
    void BeforeStoring() {
        keyData = this->Keys();
        valueData = this->Values();
    }

    /// A repeated key keeps its last value, and the surplus of the longer list is ignored.
    void AfterReading() {
        this->clear();
        for (size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) (*this)[keyData[i]] = valueData[i];
    }

    std::vector<Key> keyData;
    std::vector<Value> valueData;
};

struct ModuleSettingsDict final : EngineSerializedDictionary<std::string, AssetReference> {
    AssetReference T;
};

struct ReferencedAssetWithKey final : IKeyKeeper<const Type*> {
    const Type* Key() const override { return &TypeOf<ReferencedAssetWithKey>(); }

    ReferencedAsset<ModuleSettings> reference;
};

}  // namespace Fernhollow
