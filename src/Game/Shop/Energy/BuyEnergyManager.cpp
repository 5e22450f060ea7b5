/*
 * Sells energy and an energy item along two price ladders, each with its own step. A paid purchase
 * applies the exchange at the current step, moves that step on and raises events; the daily timer
 * puts both steps back to 0. The steps and the timer's state are stored in one record, and changes
 * mark the manager dirty so that they get saved. Load must run before Save, which writes into the
 * record that Load fetched.
 */
#include "Game/Shop/Energy/BuyEnergyManager.h"

#include "Core/Bank/IBankMediator.h"
#include "Core/Bank/Timing/DailyTimer.h"
#include "Core/Merge/Rules/IMergeMediator.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Shop/Energy/BuyEnergySettings.h"
#include "Game/Shop/PriceLadder.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

namespace {

constexpr const char* BuyEnergyReason = "BuyEnergy";

// Listeners thus get None, not an empty value, when the caller gave no reason.
const MultiEnum& OrNone(const MultiEnum& reason) {
    return reason.IsPresent() ? reason : NotEnoughEnergyCallReason::None;
}

}  // namespace

// SpecificTimer reads _settings, so that member must stay declared before _timer: members are
// initialized in the order of their declaration, not of this list.
BuyEnergyManager::BuyEnergyManager(SaveManager& saveManager, ExchangeManager& exchangeManager,
                                   AssetsManager& assetsManager, IBankMediator& bankMediator)
    : _saveManager(saveManager),
      _exchangeManager(exchangeManager),
      _bankMediator(bankMediator),
      _settings(assetsManager.RequireModuleSettings<BuyEnergySettings>()),
      _timer(SpecificTimer()) {}

Ref<DailyTimer> BuyEnergyManager::SpecificTimer() {
    const auto timer = New<DailyTimer>(_settings);
    timer->OnElapsed.Add(this, &BuyEnergyManager::OnTimerElapsed);
    // A lap that the timer moves by itself must be stored, or every start would move it again.
    timer->OnLapMoved.Add(this, [this] { SetDirty(true); });
    return timer;
}

Quest& BuyEnergyManager::EnergyCurrentQuest() const {
    Quest& free = *_settings.FreeTicketExchange;
    // Only asks whether the ticket can be used; nothing is spent here.
    return _exchangeManager.CanApplyExchange(free) ? free : *_settings.BuyExchanges.at(_buyStep);
}

Quest& BuyEnergyManager::MergeItemCurrentQuest() const {
    return *_settings.BuyMergeItemExchanges.at(_buyMergeItemStep);
}

bool BuyEnergyManager::BuyEnergy(const MultiEnum& reason) {
    if (!_exchangeManager.TryApplyExchange(*_settings.FreeTicketExchange, BuyEnergyReason)) {
        return Buy(_settings.BuyExchanges, _buyStep, BuyEnergyReason, reason, OnEnergyBought);
    }
    // A free purchase leaves the step alone and raises no OnPriceUpdate, so a caller that shows
    // the price must refresh it itself.
    OnEnergyBoughtFree(OrNone(reason), *_settings.FreeTicketExchange);
    return true;
}

bool BuyEnergyManager::BuyMergeItem(const MultiEnum& reason) {
    return Buy(_settings.BuyMergeItemExchanges, _buyMergeItemStep, "BuyMergeItemEnergy", reason, OnMergeItemBought);
}

bool BuyEnergyManager::Buy(const Ladder& ladder, int& step, const char* exchangeReason, const MultiEnum& callReason,
                           const BoughtEvent& onBought) {
    // Taken before the step moves, so that the event at the end names the exchange that was paid
    // for.
    Quest& exchange = *ladder.at(step);
    if (!_exchangeManager.TryApplyExchange(exchange, exchangeReason)) {
        _bankMediator.NoCurrency(&exchange);
        return false;
    }
    // The next purchase indexes the ladder with this value, so it has to stay within range. A
    // purchase at step 0 of a ladder of three leads to step 1.
    step = StepWithin(ladder, step + 1);
    // Comes after the step has moved, because listeners ask for the current exchange and must find
    // the new one.
    OnPriceUpdate();
    SetDirty(true);
    onBought(OrNone(callReason), exchange, step);
    return true;
}

void BuyEnergyManager::OnTimerElapsed() {
    _buyStep = 0;
    _buyMergeItemStep = 0;
    // Raised once both steps are 0, so that a listener which redraws both prices sees neither old
    // one.
    OnPriceUpdate();
    SetDirty(true);
}

void BuyEnergyManager::Load() {
    _saveData = _saveManager.Get<BuyEnergySave>();
    LoadBuyEnergyData(*_saveData);
}

void BuyEnergyManager::LoadBuyEnergyData(const BuyEnergySave& record) {
    // The saved steps are fitted to the ladders again, as the settings may now hold fewer steps
    // than when the record was written.
    _buyStep = StepWithin(_settings.BuyExchanges, record.Step);
    _buyMergeItemStep = StepWithin(_settings.BuyMergeItemExchanges, record.MergeItemStep);
    // A new record has no timer state; the timer then waits for the next occurrence, and the record is written.
    _timer->Start(record.Timer);
    if (_timer->Save() != record.Timer) SetDirty(true);
}

void BuyEnergyManager::Save() {
    SaveBuyEnergyData(*_saveData);
    _saveManager.Set(*_saveData);
}

void BuyEnergyManager::SaveBuyEnergyData(BuyEnergySave& record) const {
    record.Timer = _timer->Save();
    record.Step = _buyStep;
    record.MergeItemStep = _buyMergeItemStep;
}

void BuyEnergyManager::Dispose() {
    _timer->Dispose();
}

DESCRIBE(BuyEnergySave, "Fernhollow.Bramblepaw.BuyEnergySave") {
    type.Field("Timer", &BuyEnergySave::Timer)
        .Field("Step", &BuyEnergySave::Step)
        .Field("MergeItemStep", &BuyEnergySave::MergeItemStep);
}

DESCRIBE(BuyEnergyManager) {}

}  // namespace Fernhollow
