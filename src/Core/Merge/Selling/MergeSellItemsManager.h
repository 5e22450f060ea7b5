#pragma once

#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class BoardCell;
class BoardsManager;
class EntityInstance;
class ExchangeManager;
class ItemsManager;
class MergeScreenModel;
class QuestElement;
class SaveManager;

class MergeSellItemsSaveData final : public SaveObject {
public:
    /// The names of the models, in the order sold.
    std::vector<std::string> selledItems;
};

/// Sells board items. The price is paid at once, but the item lives on off the board, so that the sale can be undone,
/// until something is selected or takes its cell. A waiting sale is not saved: after a restart it is final.
class MergeSellItemsManager final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    MergeSellItemsManager(SaveManager& saveManager, ExchangeManager& exchangeManager, ItemsManager& itemsManager,
                          MergeScreenModel& mergeScreenModel, BoardsManager& boardsManager);

    /// False, with nothing changed, when the item is not on the board, is locked, or its price cannot be received.
    bool SellItem(EntityInstance* entity);
    /// Makes the waiting sale final, if there is one.
    void CompleteSell();
    /// Takes the price back and returns the item to the board. Null, with the sale still waiting, when the price has
    /// been spent or the board is full.
    EntityInstance* RevertItem();

    /// The commands of the screen: the two above, with the selection and the events that go with them.
    void HandleSellSelectedItem(EntityInstance* item);
    void HandleSellUndo();
    void HandleOnItemCreatedAndSetted(EntityInstance& created, BoardCell& cell, bool withAnimation);

    void Load() override;
    void Save() override;
    void Dispose() override { CompleteSell(); }

    /// The sold item that can still come back.
    Ref<EntityInstance> CurrentEntity;

    Event<EntityInstance&> OnItemSelled;
    Event<EntityInstance&> OnItemSellUndo;

private:
    QuestElement& PriceOf(const EntityInstance& item) const;
    EntityInstance& EndWaiting();

    SaveManager& _saveManager;
    ExchangeManager& _exchangeManager;
    ItemsManager& _itemsManager;
    MergeScreenModel& _mergeScreenModel;
    BoardsManager& _boardsManager;
    Ref<MergeSellItemsSaveData> _saveData;
    Weak<BoardCell> _cell;
};

}  // namespace Fernhollow
