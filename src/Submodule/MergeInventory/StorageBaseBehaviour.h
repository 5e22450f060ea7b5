#pragma once

#include "Core/Merge/Items/MergeItemBehaviour.h"
#include "Core/Merge/Items/MergeItemHandlers.h"
#include "General/Entities/EntitySettings.h"

namespace Fernhollow {

class InventoryManager;
class UIManager;

class StorageBaseSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
};

/// The bag that stands on the board: a tap opens it, and what is dropped on it is stored.
class StorageBaseBehaviour final : public MergeItemBehaviour,
                                   public IMergeItemClickHandler,
                                   public IMergeItemDropCatchHandler {
public:
    explicit StorageBaseBehaviour(StorageBaseSettings& storage) : settings(storage) {}
    /// The board's rules also run where there is no interface; the item then does nothing.
    void Construct(UIManager* uiManager, InventoryManager* inventoryManager);

    void ExecuteClick() override;
    bool ExecuteDropCatch(EntityInstance& upperEntity) override;

    const Ref<StorageBaseSettings> settings;

private:
    Weak<UIManager> _uiManager;
    Weak<InventoryManager> _inventoryManager;
};

}  // namespace Fernhollow
