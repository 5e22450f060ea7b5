#pragma once

#include <optional>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/Timers/TimerSave.h"

namespace Fernhollow {

class AssetsManager;
class BuyEnergySettings;
class DailyTimer;
class ExchangeManager;
class IBankMediator;
class Quest;
class SaveManager;

class BuyEnergySave final : public SaveObject {
public:
    std::optional<TimerSave> Timer;
    int Step = 0;
    int MergeItemStep = 0;
};

/// Sells energy, loose or as a board item, at prices that rise with each purchase and fall back once a day.
class BuyEnergyManager final : public ISaveEntity, public ILoader, public IDisposable {
public:
    BuyEnergyManager(SaveManager& saveManager, ExchangeManager& exchangeManager, AssetsManager& assetsManager,
                     IBankMediator& bankMediator);

    /// What the next purchase will be: the free one while the player holds a ticket.
    Quest& EnergyCurrentQuest() const;
    Quest& MergeItemCurrentQuest() const;

    /// The reason is a `NotEnoughEnergyCallReason`. False, with nothing changed, when the price cannot be paid.
    bool BuyEnergy(const MultiEnum& reason = {});
    bool BuyMergeItem(const MultiEnum& reason = {});

    void Load() override;
    void Save() override;
    void Dispose() override;

    /// The reason, the exchange, and the step that the ladder has moved to.
    using BoughtEvent = Event<const MultiEnum&, Quest&, int>;

    Event<> OnPriceUpdate;
    BoughtEvent OnEnergyBought;
    BoughtEvent OnMergeItemBought;
    Event<const MultiEnum&, Quest&> OnEnergyBoughtFree;

private:
    using Ladder = std::vector<Ref<Quest>>;

    bool Buy(const Ladder& ladder, int& step, const char* exchangeReason, const MultiEnum& callReason,
             const BoughtEvent& onBought);
    /// The timer that puts both prices back at their first step at the settings' clock time each day.
    Ref<DailyTimer> SpecificTimer();
    void OnTimerElapsed();
    void LoadBuyEnergyData(const BuyEnergySave& record);
    void SaveBuyEnergyData(BuyEnergySave& record) const;

    SaveManager& _saveManager;
    ExchangeManager& _exchangeManager;
    IBankMediator& _bankMediator;
    const BuyEnergySettings& _settings;
    Ref<BuyEnergySave> _saveData;
    Ref<DailyTimer> _timer;
    int _buyStep = 0;
    int _buyMergeItemStep = 0;
};

}  // namespace Fernhollow
