#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Core/Merge/Board/IMergeDropSlot.h"
#include "Engine/Scene/SceneObject.h"
#include "Submodule/MergeInventory/InventoryModel.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class AssetsManager;
class BoardCell;
class BoardsManager;
class ExchangeManager;
class IMergeInventoryMediator;
class InventorySave;
class InventorySettings;
class ItemsManager;
class MergeCoreManager;
class MergeDragController;
class MergeViewAnimator;
class QuestElement;
class SaveManager;
class UIManager;
class ViewItemsManager;

/// The bag: slots that keep items off the board. A stored item has no cell and no view, its timers stand still, and
/// quests do not count it.
class InventoryManager : public virtual IDisposable, public ISaveEntity, public ILoader, public IMergeDropSlot {
public:
    using InventoryEventDelegate = Event<EntityInstance&>;

    InventoryManager(UIManager& uiManager, SaveManager& saveManager, ItemsManager& itemsManager,
                     BoardsManager& boardsManager, ExchangeManager& exchangeManager, InventoryModel& model,
                     MergeCoreManager& mergeCoreManager, MergeDragController& dragController,
                     MergeViewAnimator& viewAnimator, ViewItemsManager& viewItemsManager,
                     IMergeInventoryMediator& mediator, AssetsManager& assetsManager);

    SceneObject* Target() const override { return _target; }
    void SetTarget(SceneObject* target) { _target = target; }
    /// The caller empties the item's cell.
    bool TakeItem(EntityInstance& item) override;

    virtual Ref<QuestElement> BuySlotPrice() const;
    int AvailableSpace() const { return _model.EmptySlotsCount(); }

    void Load() override;
    void Save() override;
    void Dispose() override;

    /// With the price that was paid.
    Event<QuestElement&> OnNewSlotBuy;
    InventoryEventDelegate OnMoveItemToInvetory;
    InventoryEventDelegate OnMoveItemToBoard;

protected:
    ExchangeManager& _exchangeManager;

private:
    bool AddItemToInventory(EntityInstance& item);
    void OnSlotClicked(InventorySlot& slot);
    void PlaceOnBoard(EntityInstance& item, BoardCell& cell);

    void OnSlotBuyed();
    bool TryActivateSlot();
    void OfferBank();

    InventorySlot& CreateSlot(bool isActive, int index, EntityInstance* item);
    /// Adds the slots that are still missing.
    void CreateSlotsFromPreset();
    /// Whether the slot is among the free and the bought ones.
    bool IsOwned(int index) const;
    void LoadInventory(const InventorySave& record);
    void SaveInventory(InventorySave& record) const;

    UIManager& _uiManager;
    SaveManager& _saveManager;
    ItemsManager& _itemsManager;
    BoardsManager& _boardsManager;
    InventoryModel& _model;
    MergeCoreManager& _mergeCoreManager;
    MergeViewAnimator& _viewAnimator;
    ViewItemsManager& _viewItemsManager;
    IMergeInventoryMediator& _mediator;
    InventorySettings& _settings;

    Ref<InventorySave> _save;
    Weak<SceneObject> _target;
};

}  // namespace Fernhollow
