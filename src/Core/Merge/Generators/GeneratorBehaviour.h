#pragma once

#include "Core/Merge/Generators/IMergeItemSpawner.h"
#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"
#include "Core/Merge/Sources/ItemSourceBehaviour.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class GameResourcesManager;

/// What every kind of generator saves.
class GeneratorSave : public SaveObject {
public:
    int amount = 0;
    int itemsCreated = 0;
    int lastIndexItem = 0;
};

/// What the kinds of generator share: charges, and the tests and the payment that come before a tap counts.
class GeneratorBehaviour : public ItemSourceBehaviour, public IMergeItemSpawner {
public:
    void Init() override { Amount = settings->itemsInitial; }
    /// Tests charges, then room, then the price, so that a tap which can give nothing costs nothing.
    void ExecuteClick() final;
    void HandleLastSpawn() final;

    int ItemsCapacity() const final { return settings->itemsCapacity; }
    GameResourceType ConsumeType() const final { return settings->consumeType; }
    int ConsumeAmount() const final { return settings->consumeAmount; }
    EntityInstance& Entity() const final { return *entity; }
    MergeItemBaseBehaviour& Item() const final { return MergeItemBehaviour::Item(); }

    const Ref<MergeItemSpawnerBaseSettings> settings;
    int itemsCreated = 0;
    /// The next entry of a sequential generator.
    int lastIndexItem = 0;

protected:
    explicit GeneratorBehaviour(MergeItemSpawnerBaseSettings& spawnerSettings) : settings(spawnerSettings) {}

    /// False when the settings leave nothing to pick from.
    virtual bool HasOutput() const = 0;
    virtual void HandlePaidTap(BoardCell& room) = 0;
    virtual bool ReplacesWithLastSpawn() const = 0;

    /// Uses a charge.
    void Produce(const EntityModelWithCovers& pick, BoardCell& room);
    void SaveCharges(GeneratorSave& save) const;
    void LoadCharges(const GeneratorSave& save);

private:
    friend Description<GeneratorBehaviour>;

    bool TryPay();

    Weak<GameResourcesManager> _resourcesManager;
};

}  // namespace Fernhollow
