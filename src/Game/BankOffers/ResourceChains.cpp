/*
 * Searches the merge chains for the one that yields a given resource, going through all of them
 * without stopping at a match.
 */
#include "Game/BankOffers/ResourceChains.h"

#include "Core/Merge/Chains/MergeChainModel.h"
#include "Core/Merge/Chains/MergeChainType.h"
#include "Core/Merge/Items/MergeItemCollectableBehaviour.h"

namespace Fernhollow {

MergeChainModel* FindResourceChain(GameResourceType type) {
    MergeChainModel* found = nullptr;
    for (MergeChainModel* chain : MergeChainModel::Objects()) {
        // The empty test has to come before front() is read below; that first item speaks for the
        // whole chain.
        if (chain->ChainType() != MergeChainType::RESOURCE || chain->items.empty()) continue;
        const auto* collectable = chain->items.front()->GetSettings<MergeItemCollectableSettings>();
        if (collectable && collectable->type == type) found = chain;
    }
    return found;
}

}  // namespace Fernhollow
