/*
 * Picks entries from spawn lists and searches them. Finding nothing is an ordinary result: the
 * pick comes back without a model, which callers must check before they use it.
 */
#include "Core/Merge/Sources/SpawnLists.h"

#include <algorithm>

#include "Architecture/RandomUtilities/WeightedUtils.h"
#include "Core/Merge/Items/MergeItemBaseSettings.h"

namespace Fernhollow {

EntityModelWithCovers SpawnLists::PickByWeight(const WeightedModels& list) {
    const auto* entry = WeightedUtils::SelectRandomWeighted(list);
    return entry ? EntityModelWithCovers{entry->model, entry->covers} : EntityModelWithCovers();
}

EntityModelWithCovers SpawnLists::PickAt(const ModelSequence& list, int index) {
    return HasIndex(list, index) ? list[index] : EntityModelWithCovers();
}

WeightedModels SpawnLists::AsWeighted(const ModelSequence& list) {
    WeightedModels weighted;
    for (const auto& entry : list) weighted.push_back({{-1, entry.model}, entry.covers});
    return weighted;
}

bool SpawnLists::HasChainItem(const WeightedModels& list, const MergeChainModel& chain, int level) {
    return std::ranges::any_of(list, [&](const EntityModelWeighted& entry) {
        // An entry without a model or merge item settings is no match. The chain is compared by
        // address, and the level is inclusive: asked for 3, it accepts 3 but not 4.
        const auto* item = entry.model ? entry.model->GetSettings<MergeItemBaseSettings>() : nullptr;
        return item && item->chain == &chain && item->itemLevel <= level;
    });
}

}  // namespace Fernhollow
