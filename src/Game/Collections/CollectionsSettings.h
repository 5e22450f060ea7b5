#pragma once

#include "Architecture/IDUtils/IIDKeeper.h"
#include "Core/Merge/Chains/MergeChainModel.h"
#include "Engine/Render/Sprite.h"
#include "General/Quests/QuestElement.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

/// One row of the album.
class ICollectionSettings : public virtual Object {
public:
    struct Item {
        std::string ID;
        Ref<Sprite> Icon;
    };

    /// A term, or a text that needs no translation.
    virtual std::string Name() const = 0;
    virtual std::vector<Item> Items() const = 0;
};

class MergeChainCollectionSettings final : public ICollectionSettings {
public:
    std::string Name() const override { return OverrideName.empty() ? Chain->nameTerm.Key : OverrideName; }
    std::vector<Item> Items() const override;

    std::string OverrideName;
    Ref<MergeChainModel> Chain;
};

/// A row of cells that are never discovered, as a promise of more.
class FakeCollectionSettings final : public ICollectionSettings {
public:
    std::string Name() const override { return "???"; }
    std::vector<Item> Items() const override { return std::vector<Item>(std::max(ItemsCount, 0)); }

    int ItemsCount = 0;
};

/// One tab of the album.
class CollectionSectionSettings final : public Asset, public IIDKeeper {
public:
    /// Of all its rows, in order.
    std::vector<std::string> ItemIDs() const;

    Term Name;
    Ref<Sprite> Icon;
    std::vector<Ref<ICollectionSettings>> Collections;
};

class CollectionsSettings final : public ModuleSettings {
public:
    /// Given once for each item that the player discovers.
    Ref<QuestElement> ItemReward;
    std::vector<Ref<CollectionSectionSettings>> Sections;
};

}  // namespace Fernhollow
