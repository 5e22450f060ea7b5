#pragma once

#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

class ItemsManager;
class MergeCoreManager;
class MergeManager;
class MergeScreenModel;
class MergeSellItemsManager;

/// Connects the board's services to one another's events, so that they need not know each other.
class MergeMediator final : public IDisposable {
public:
    MergeMediator(MergeSellItemsManager& sellManager, MergeScreenModel& mergeScreenModel, ItemsManager& itemsManager,
                  MergeCoreManager& mergeCoreManager, MergeManager& mergeManager);

    void Dispose() override;

private:
    /// Calls `link(event, listener, method)` for every connection.
    void ForEachLink(auto link);

    MergeSellItemsManager& _sellManager;
    MergeScreenModel& _mergeScreenModel;
    ItemsManager& _itemsManager;
    MergeCoreManager& _mergeCoreManager;
    MergeManager& _mergeManager;
};

}  // namespace Fernhollow
