/*
 * Builds a two-way index between generators and the chains of the items they produce. The
 * constructor scans the merge chains twice, for spawners and for droppers, and then adds the links
 * that the settings name. Link writes both directions, so the two public maps mirror each other.
 * The lookups afterwards read this index and change nothing.
 */
#include "Submodule/Brook.Quests/QuestHelper.h"

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainType.h"
#include "Core/Merge/Droppers/MergeItemDropperBaseSettings.h"
#include "Core/Merge/Generators/MergeItemSpawnerBaseSettings.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Generator/QuestGeneratorSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {
namespace {

// Chains of other types are skipped whole, even if an item in them has spawner or dropper
// settings.
bool MayHoldGenerators(const MergeChainModel& chain) {
    return chain.ChainType() == MergeChainType::DEFAULT || chain.ChainType() == MergeChainType::GENERATOR;
}

}  // namespace

QuestHelper::QuestHelper(AssetsManager& assetsManager) {
    // It may be made before the board's services, which load the chains too.
    MergeChainModel::Init();
    IndexSources<MergeItemSpawnerBaseSettings>();
    IndexSources<MergeItemDropperBaseSettings>();

    const auto& settings = assetsManager.RequireModuleSettings<QuestGeneratorSettings>();
    for (const auto& [generator, chains] : settings.GeneratorAdditionalChains) {
        IDs& additional = _additionalChains[generator.ID];
        // Gives the generator a key even when the settings list no chains for it. The check keeps
        // the chains found by the scans above from being replaced by an empty set.
        if (!GeneratorProduceItems.Contains(generator.ID)) GeneratorProduceItems.Add(generator.ID, {});
        for (const IDBinding& chain : chains) {
            additional.Add(chain.ID);
            Link(generator.ID, chain.ID);
        }
    }
}

// Looks at the settings' links alone, so a chain that is merely produced directly gives nullopt.
// If two generators are credited with it, the one that comes first in the map wins.
std::optional<std::string> QuestHelper::AdditionalGeneratorID(const std::string& chainID) const {
    for (const auto& [generatorID, chains] : _additionalChains) {
        if (chains.Contains(chainID)) return generatorID;
    }
    return std::nullopt;
}

std::vector<EntityModel*> QuestHelper::OwnedGenerators(const RewardsQueueManager& inbox, const IStoredItems* bag,
                                                       const MergeCoreManager& board) const {
    // Gathers everything first and filters once at the end. The result has an entry for each item
    // held, so two generators of one kind appear twice.
    std::vector<EntityModel*> owned(inbox.items.begin(), inbox.items.end());
    if (bag) {
        for (const EntityInstance* item : bag->StoredItems()) owned.push_back(item->model);
    }
    for (const auto& item : board.AvailableItems) {
        if (MergeItemBaseBehaviour::Of(*item).AllowClaim) owned.push_back(item->model);
    }
    // GeneratorsIDs is filled by the scans alone, so a generator known just from the settings is
    // dropped here.
    std::erase_if(owned, [this](const EntityModel* model) { return !GeneratorsIDs.Contains(model->ID); });
    return owned;
}

// Defined in this .cpp because the constructor here is its one user; a call from another file
// would not link.
template <class SourceSettings>
void QuestHelper::IndexSources() {
    for (const MergeChainModel* chain : MergeChainModel::Objects()) {
        if (!MayHoldGenerators(*chain)) continue;
        for (const auto& generator : chain->items) {
            const auto* source = generator->GetSettings<SourceSettings>();
            if (!source) continue;
            for (const EntityModelWeighted& output : source->Items()) {
                // Links to the chain of the produced item, so several outputs from one chain come
                // down to a single link.
                Link(generator->ID, MergeItemBaseSettings::Of(*output.model).chain->ID);
            }
            // Reached even when the source lists no items: such a generator has an ID here but no
            // chains from this scan.
            GeneratorsIDs.Add(generator->ID);
        }
    }
}

void QuestHelper::Link(const std::string& generatorID, const std::string& chainID) {
    GeneratorProduceItems[generatorID].Add(chainID);
    GeneratorSourceItems[chainID].Add(generatorID);
}

DESCRIBE(QuestHelper) {}

}  // namespace Fernhollow
