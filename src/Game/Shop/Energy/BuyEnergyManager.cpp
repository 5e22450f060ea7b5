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

const MultiEnum& OrNone(const MultiEnum& reason) {
    return reason.IsPresent() ? reason : NotEnoughEnergyCallReason::None;
}

}  // namespace

BuyEnergyManager::BuyEnergyManager(SaveManager& saveManager, ExchangeManager& exchangeManager,
                                   AssetsManager& assetsManager, IBankMediator& bankMediator)
    : _saveManager(saveManager),
      _exchangeManager(exchangeManager),
      _bankMediator(bankMediator),
      _settings(assetsManager.RequireModuleSettings<BuyEnergySettings>()),
      _timer(New<DailyTimer>(_settings)) {
    _timer->OnElapsed.Add(this, &BuyEnergyManager::OnTimerElapsed);
}

Quest& BuyEnergyManager::EnergyCurrentQuest() const {
    Quest& free = *_settings.FreeTicketExchange;
    return _exchangeManager.CanApplyExchange(free) ? free : *_settings.BuyExchanges.at(_buyStep);
}

Quest& BuyEnergyManager::MergeItemCurrentQuest() const {
    return *_settings.BuyMergeItemExchanges.at(_buyMergeItemStep);
}

bool BuyEnergyManager::BuyEnergy(const MultiEnum& reason) {
    if (!_exchangeManager.TryApplyExchange(*_settings.FreeTicketExchange, BuyEnergyReason)) {
        return Buy(_settings.BuyExchanges, _buyStep, BuyEnergyReason, reason, OnEnergyBought);
    }
    OnEnergyBoughtFree(OrNone(reason), *_settings.FreeTicketExchange);
    return true;
}

bool BuyEnergyManager::BuyMergeItem(const MultiEnum& reason) {
    return Buy(_settings.BuyMergeItemExchanges, _buyMergeItemStep, "BuyMergeItemEnergy", reason, OnMergeItemBought);
}

bool BuyEnergyManager::Buy(const Ladder& ladder, int& step, const char* exchangeReason, const MultiEnum& callReason,
                           const BoughtEvent& onBought) {
    Quest& exchange = *ladder.at(step);
    if (!_exchangeManager.TryApplyExchange(exchange, exchangeReason)) {
        _bankMediator.NoCurrency(&exchange);
        return false;
    }
    step = StepWithin(ladder, step + 1);
    SetDirty(true);
    OnPriceUpdate();
    onBought(OrNone(callReason), exchange, step);
    return true;
}

void BuyEnergyManager::OnTimerElapsed() {
    _buyStep = 0;
    _buyMergeItemStep = 0;
    SetDirty(true);
    OnPriceUpdate();
}

void BuyEnergyManager::Load() {
    _saveData = _saveManager.Get<BuyEnergySave>();
    _buyStep = StepWithin(_settings.BuyExchanges, _saveData->Step);
    _buyMergeItemStep = StepWithin(_settings.BuyMergeItemExchanges, _saveData->MergeItemStep);
    _timer->Start(_saveData->Timer);
    if (_timer->Save() != _saveData->Timer) SetDirty(true);
}

void BuyEnergyManager::Save() {
    _saveData->Timer = _timer->Save();
    _saveData->Step = _buyStep;
    _saveData->MergeItemStep = _buyMergeItemStep;
    _saveManager.Set(*_saveData);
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
