/*
 * Judges how well a chain is supplied, from what is owned, what is already asked for, and what the
 * owned generators can make. The balance gathers the asked items and hands them to the basic
 * formula in ChainBalance. The generator functions all read a generator's products through
 * GetSpawnerItems, and GetSpawnableObjects follows those products on to further generators.
 */
#include "Submodule/Pets.Quests/Generator/ChainSupply.h"

#include <limits>

#include "Core/Merge/Generators/MergeItemSpawnerBaseBehaviour.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"
#include "Engine/Object/OrderedSet.h"
#include "General/Entities/EntityInstance.h"
#include "Submodule/Pets.Quests/Generator/ChainBalance.h"

namespace Fernhollow {

namespace QuestGeneratorFormulas {

std::vector<EntityModel*> RequiredItems(const QuestList& quests) {
    std::vector<EntityModel*> items;
    for (const auto& quest : quests) {
        for (const auto& element : quest->requirements) {
            // Requirements of other kinds, which have no merge item, are passed over.
            if (const auto* item = element->As<MergeItemQuestElement>()) items.push_back(item->entityModel);
        }
    }
    return items;
}

float CalcChainBalance(const QuestGeneratorArgs& args, const QuestGeneratorState& state, const MergeChainModel& chain) {
    std::vector<EntityModel*> asked = RequiredItems(args.ActiveQuests);
    std::erase_if(asked, [&](const EntityModel* item) { return !BelongsTo(chain, *item); });
    // An amount of 3 adds the item three times, unlike the active quests' items, which count once
    // each. These aren't narrowed to the chain: one from elsewhere weighs as much as the chain's
    // first item.
    for (const auto& requirement : state.QuestRequires)
        asked.insert(asked.end(), requirement->amount, requirement->entityModel);
    return CalcChainBalance(args.Board, args.InventoryModel, asked, chain);
}

std::vector<EntityModel*> GetSpawnerItems(const MergeItemSpawnerBaseSettings& spawner) {
    std::vector<EntityModel*> items;
    if (spawner.spawnerType == SpawnerType::Random) {
        for (const auto& entry : spawner.mainSpawnRandom) items.push_back(entry.model);
    } else {
        for (const auto& entry : spawner.mainSpawnSequential) items.push_back(entry.model);
    }
    // Entries without a model are removed, since callers dereference what they get.
    std::erase(items, nullptr);
    return items;
}

int GetSpawnerCharge(const QuestGeneratorArgs& args, const MergeChainModel& chain) {
    const auto belongs = [&](const EntityModel* item) { return BelongsTo(chain, *item); };
    int charge = std::numeric_limits<int>::min();
    int highestLevel = std::numeric_limits<int>::min();
    for (const EntityInstance* item : GetAllEntityInstance(args.Board, args.InventoryModel)) {
        const auto* spawner = item->GetBehaviour<MergeItemSpawnerBaseBehaviour>();
        // A generator counts for the chain as soon as one of its products belongs to it.
        if (!spawner || std::ranges::none_of(GetSpawnerItems(*spawner->settings), belongs)) continue;
        const int level = MergeItemBaseSettings::Of(*item->model).itemLevel;
        // On equal levels the first one found stays, so the board goes before the bag. With
        // charges of 9 at level 2 and 4 at level 5, the answer is 4.
        if (level <= highestLevel) continue;
        highestLevel = level;
        charge = spawner->Amount;
    }
    return charge;
}

std::vector<EntityModel*> GetSpawnableObjects(const Board* board, const IStoredItems* inventory) {
    // Held as sets so that several copies of a generator are examined once.
    OrderedSet<const MergeItemSpawnerBaseSettings*> spawners;
    const auto addSpawnerOf = [&](const EntityModel& model) {
        if (const auto* spawner = model.GetSettings<MergeItemSpawnerBaseSettings>()) spawners.Add(spawner);
    };
    for (const EntityModel* owned : GetEntityModels(board, inventory)) addSpawnerOf(*owned);

    // Owned items aren't put in here as such; they appear only if some generator makes them.
    OrderedSet<EntityModel*> spawnable;
    // The set grows while it is walked.
    for (size_t i = 0; i < spawners.size(); ++i) {
        for (EntityModel* item : GetSpawnerItems(*spawners[i])) {
            // Only an item not seen before is followed further, which ends the walk even when two
            // generators make each other.
            if (spawnable.Add(item)) addSpawnerOf(*item);
        }
    }
    return spawnable.Items();
}

}  // namespace QuestGeneratorFormulas

}  // namespace Fernhollow
