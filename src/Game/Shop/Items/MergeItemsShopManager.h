#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Game/Shop/Items/MergeItemsShopSlot.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class AssetsManager;
class DailyTimer;
class ExchangeManager;
class IBankMediator;
class IStoredItems;
class MechanicsStatusesManager;
class MergeCoreManager;
class MergeDiscoveryManager;
class MergeItemsShopSettings;
class Quest;
class QuestHelper;
class QuestsManager;
class RewardsQueueManager;
class SaveManager;
class Timer;

/// Sells a few board items that help with the open orders. They change when a timer runs out or the player pays for
/// it. Until its feature is unlocked the shop is empty.
class MergeItemsShopManager final : public ISaveEntity, public ILoader, public IDisposable {
public:
    static constexpr const char* ShopMechanicID = "ItemsShop";

    MergeItemsShopManager(AssetsManager& assetsManager, QuestsManager& questsManager, SaveManager& saveManager,
                          ExchangeManager& exchangeManager, MechanicsStatusesManager& mechanics,
                          RewardsQueueManager& rewardsQueue, IStoredItems& inventory, MergeCoreManager& mergeCore,
                          QuestHelper& questHelper, IBankMediator& bankMediator, MergeDiscoveryManager& discovery);

    bool IsOpen() const { return _timer != nullptr; }
    const std::vector<Ref<MergeItemsShopSlot>>& Slots() const { return _slots; }
    /// To the next refresh; empty while the shop is locked.
    std::string TimeLeftStr() const;
    ResourceQuestElement& ShopUpdatePrice() const;

    /// Whether some of the item is still for sale.
    bool HasItem(const std::string& id) const;
    /// Null unless `HasItem`.
    ResourceQuestElement* GetItemPrice(const std::string& id) const;

    /// Fills the slots anew and restarts their timer.
    void GenerateSlots();
    /// These two change nothing and give false when the price cannot be paid, or nothing is for sale.
    bool BuyUpdate();
    bool BuySlotItem(MergeItemsShopSlot& slot);

    /// After the board and the bag, which decide what is sold.
    int Priority() const override { return 2; }
    void Load() override;
    void Save() override;
    void Dispose() override;

    /// After each refresh and each purchase.
    Event<> OnShopUpdate;
    Event<> OnUpdatePriceChanged;
    Event<Quest&> OnItemBuy;

private:
    bool IsUnlocked() const;
    void HandleMechanicStatusChanged();
    bool TryRestoreSlots();
    void SetTimer(Timer& timer);
    /// The timer that lowers the refresh price back to its first step at the settings' clock time each day.
    Ref<DailyTimer> SpecificTimer();
    void OnUpdateTimerElapsed();
    void SetUpdateStep(int step);

    std::vector<EntityModel*> NeededItems() const;

    const MergeItemsShopSettings& _settings;
    QuestsManager& _questsManager;
    SaveManager& _saveManager;
    ExchangeManager& _exchangeManager;
    MechanicsStatusesManager& _mechanics;
    RewardsQueueManager& _rewardsQueue;
    IStoredItems& _inventory;
    MergeCoreManager& _mergeCore;
    QuestHelper& _questHelper;
    IBankMediator& _bankMediator;
    MergeDiscoveryManager& _discovery;

    Ref<MergeItemsShopSaveData> _saveData;
    std::vector<Ref<MergeItemsShopSlot>> _slots;
    Ref<Timer> _timer;
    Ref<DailyTimer> _buyUpdateTimer;
};

}  // namespace Fernhollow
