#pragma once

#include <string>
#include <vector>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

class EntityModel;
class MergeChainModel;
class MergeDiscoveryManager;
class MergeItemBaseSettings;
class QuestHelper;

struct MergeItemSlotSettings;

/// Chooses the goods for one filling of the items shop, from what the orders need and what the player can make.
class ShopItemPicker {
public:
    using Models = std::vector<EntityModel*>;

    /// Both lists keep their duplicates, which weigh in the draws.
    ShopItemPicker(const Models& needed, Models ownedGenerators, const QuestHelper& questHelper,
                   const MergeDiscoveryManager& discovery);

    /// Null when neither the rule nor any generator gives an item.
    EntityModel* Pick(int index, const MergeItemSlotSettings& rule) const;

private:
    using Item = const MergeItemBaseSettings;

    EntityModel* PickByRule(int index, const MergeItemSlotSettings& rule) const;
    EntityModel* ItemWithoutGenerator() const;
    EntityModel* CheapestNeeded() const;
    EntityModel* ItemByChainDifficulty(int difficulty) const;
    EntityModel* GetDiscoveredFromChain(const MergeChainModel& chain) const;
    EntityModel* GetRandomFill() const;

    /// Once for each owned generator that makes it.
    std::vector<MergeChainModel*> ProducedChains() const;
    bool IsPricedAndDiscovered(const EntityModel& model) const;
    void WarnOfEmptyRule(int index, const MergeItemSlotSettings& rule) const;

    Models _generators;
    const QuestHelper& _questHelper;
    const MergeDiscoveryManager& _discovery;
    /// The needed items that have a price.
    std::vector<Item*> _needed;
    /// The highest of those in each chain that the shop sells from.
    OrderedMap<const MergeChainModel*, Item*> _chainNeeds;
    /// For each chain weight, the highest of the items drawn near those needs.
    OrderedMap<int, Item*> _byDifficulty;
};

}  // namespace Fernhollow
