#pragma once

#include <vector>

#include "Engine/Object/Object.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

class DailyDealsSlotSettings;
class EntityModel;
class MergeChainModel;

struct DailyDealsOfferSettings;

/// The chance of each chain to be drawn for a demand.
using ChainWeights = OrderedMap<const MergeChainModel*, float>;
/// How many of the current offers sell from each order chain. An entry stays when it falls to 0.
using ChainCounts = OrderedMap<const MergeChainModel*, int>;

/// The items that an entry of a slot could sell: one for each kind of generator, otherwise one at most. Whatever keeps
/// it from having any is logged.
std::vector<EntityModel*> DealItems(const DailyDealsSlotSettings& slot, const DailyDealsOfferSettings& entry,
                                    const ChainWeights& balance, const ChainCounts& offered);

}  // namespace Fernhollow
