#pragma once

#include <optional>

#include "Core/Bank/Catalogue/BankItem.h"
#include "Core/Bank/Timing/ClockTime.h"
#include "Engine/Object/Asset.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

/// Flags. A group of category None is never saved.
enum class BankCategory : int32_t { None = 0, SoftCurrency = 1, HardCurrency = 2, Items = 4, Energy = 8, Toolbox = 16 };

/// Bank items that are shown and refilled together: daily at a clock time, after an interval, or for a price.
class BankGroup : public Asset, public virtual IModel, public ClockTime {
public:
    /// Calls `Initialize` the first time only.
    void Init();
    /// Starts the timer to the next refill, if the group has one.
    virtual void Initialize();
    /// Refills every item.
    virtual void Refresh();
    /// Both of the above.
    void RefreshTimer();

    /// The stopped timer stays in `timer`.
    void ClearTimer();
    /// Goes on from a saved timer, unless that would never fire.
    void LoadTimer(const std::optional<TimerSave>& save);
    void StartTimerOnBuy();

    /// Asks the bank to sell the whole group.
    void InvokeBuy(SceneObject* origin) { OnBuyEvent(*this, origin); }
    /// Asks the bank for a paid refill.
    void InvokeRefreshed() { OnRefreshed(*this); }

    bool IsWithin(BankCategory mask) const;
    bool HaveTimer() const { return refreshTimer > 0; }
    bool HaveRefreshPrice() const { return refreshPrice != nullptr; }
    bool HaveRefresh() const { return HaveTimer() || HaveRefreshPrice(); }
    BankItem* GetFirstItem() const { return items.empty() ? nullptr : items.front().Get(); }
    /// Whether every item is sold for money through the store, which the views show as packs.
    bool SellsPacks() const;

    Term nameTerm;
    Term descriptionTerm;
    Ref<Sprite> groupSprite;
    BankCategory bankCategory = BankCategory::None;
    /// A `BankGroupType`.
    MultiEnum GroupType;
    /// Lists show the lowest first.
    int order = 0;
    /// Refills at the clock time, whatever `refreshTimer` says.
    bool refreshInSpecificTime = false;
    /// The seconds between refills; 0 for none.
    int refreshTimer = 0;
    Ref<Quest> refreshPrice;
    std::vector<Ref<BankItem>> items;

    Ref<Timer> timer;
    Event<BankGroup&, SceneObject*> OnBuyEvent;
    Event<BankGroup&> OnRefreshed;
    Event<BankGroup&> OnTimerElapsed;
    /// The timer has moved its lap to the present, as the clock was set back.
    Event<BankGroup&> OnTimerLapMoved;

private:
    void SetTimer(Timer& newTimer);

    bool _inited = false;
};

class BankKitGroup final : public BankGroup {};

/// A group that is bought as a whole.
class BankToolboxGroup final : public BankGroup {
public:
    /// The price and all of the goods.
    Ref<Quest> toolboxPrice;
};

}  // namespace Fernhollow
