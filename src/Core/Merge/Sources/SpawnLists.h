#pragma once

#include <vector>

#include "General/Entities/EntityModel.h"
#include "General/Entities/EntityModelWeighted.h"

namespace Fernhollow {

class MergeChainModel;

using WeightedModels = std::vector<EntityModelWeightedWithCovers>;
using ModelSequence = std::vector<EntityModelWithCovers>;

/// The lists of what a generator or a dropper can make.
namespace SpawnLists {

/// A random entry with its covers, if it has any. Without a model for an empty list.
EntityModelWithCovers PickByWeight(const WeightedModels& list);
/// Without a model for an index outside the list.
EntityModelWithCovers PickAt(const ModelSequence& list, int index);

/// Every weight is -1, which stands for "certain".
WeightedModels AsWeighted(const ModelSequence& list);

/// Whether the list makes an item of the chain, at this level or below.
bool HasChainItem(const WeightedModels& list, const MergeChainModel& chain, int level);

}  // namespace SpawnLists

}  // namespace Fernhollow
