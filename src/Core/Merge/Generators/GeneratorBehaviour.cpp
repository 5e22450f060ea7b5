/*
 * Takes a tap through the tests and the payment that generators share, then hands it to the
 * derived class through HandlePaidTap. The derived class decides what to make and comes back to
 * Produce, which spends the charge, and to HandleLastSpawn, which settles an empty generator. A
 * refused tap is reported through the events and the mediator. Charges, the created total and the
 * sequence position are saved here for the derived classes.
 */
#include "Core/Merge/Generators/GeneratorBehaviour.h"

#include "Architecture/Logger/Log.h"
#include "Core/Merge/Rules/IMergeMediator.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "General/GameResources/GameResourcesManager.h"

namespace Fernhollow {

void GeneratorBehaviour::ExecuteClick() {
    if (LockSpawn || !Item().FindCell()) return;
    // Tested before the charges, so that faulty settings are logged even when the generator is
    // empty.
    if (!HasOutput()) return Log::Error("The generator '{0}' has nothing to make", entity->model->AssetName);
    if (Amount <= 0) {
        _mergeMediator->SpawnerIsEmpty();
        OnChargeLack(*entity);
        return;
    }
    BoardCell* room = FindRoomNearby();
    if (!room) return OnSpaceLack(*entity);
    // Payment comes last because it takes the resource; the cell was found beforehand and is
    // passed on.
    if (TryPay()) HandlePaidTap(*room);
}

bool GeneratorBehaviour::TryPay() {
    const GameResourceType type = ConsumeType();
    // The price is added as a negative amount, so a price of 5 adds -5, and the result tells
    // whether it was paid. For None the test stops early and the resources are not touched.
    if (type == GameResourceType::None || _resourcesManager->AddResource(type, -ConsumeAmount(), "SpawnerUse"))
        return true;
    // Raised for each kind of resource; a lack of energy is also reported to the mediator.
    OnResourceLack(*entity, type);
    if (type == GameResourceType::Energy) _mergeMediator->NotEnoughEnergy(NotEnoughEnergyCallReason::ItemGeneratorTap);
    return false;
}

void GeneratorBehaviour::Produce(const EntityModelWithCovers& pick, BoardCell& room) {
    Spawn(pick, "Spawner", room);
    --Amount;
    // Saturates, so that a long-lived generator does not overflow its total.
    itemsCreated = SaturatingAdd(itemsCreated, 1);
}

void GeneratorBehaviour::HandleLastSpawn() {
    if (Amount > 0 || Item().IsGone()) return;
    // A generator that is locked or set to stay still announces that its last charge is gone.
    if (LockDestroying || !settings->destroyWhenEmpty) return OnLastSpawn(*entity);
    if (!ReplacesWithLastSpawn()) return Vanish("SpawnerIsOver", settings->lastSpawn, "SpawnerLastSpawn");

    const EntityModelWithCovers pick = SpawnLists::PickByWeight(settings->lastSpawn);
    if (!pick.model) return;
    // Listeners are told before the item turns into another one.
    OnLastSpawn(*entity);
    Become(pick, "SpawnerReplase");
}

void GeneratorBehaviour::SaveCharges(GeneratorSave& save) const {
    save.amount = Amount;
    save.itemsCreated = itemsCreated;
    save.lastIndexItem = lastIndexItem;
}

void GeneratorBehaviour::LoadCharges(const GeneratorSave& save) {
    Amount = std::max(save.amount, 0);
    itemsCreated = save.itemsCreated;
    lastIndexItem = save.lastIndexItem;
    // A sequence that has since grown shorter would otherwise point past its end and never give anything again.
    const bool isSequence = settings->spawnerType == SpawnerType::Sequential;
    // With 3 entries, a saved position of 2 is kept and one of 3 goes back to 0.
    if (isSequence && !HasIndex(settings->mainSpawnSequential, lastIndexItem)) lastIndexItem = 0;
}

DESCRIBE(GeneratorSave) {
    using Self = GeneratorSave;
    type.Field("amount", &Self::amount)
        .Field("itemsCreated", &Self::itemsCreated)
        .Field("lastIndexItem", &Self::lastIndexItem);
}

DESCRIBE(GeneratorBehaviour) {
    using Self = GeneratorBehaviour;
    type.Inject(&Self::_resourcesManager)
        .Property("Amount", &Self::Amount)
        .Property("ItemsCapacity", &Self::ItemsCapacity)
        .Property("ConsumeType", &Self::ConsumeType)
        .Property("ConsumeAmount", &Self::ConsumeAmount);
}

}  // namespace Fernhollow
