/*
 * Offers to end the recharge of the selected generator for a price. While enabled, a routine looks
 * at the generator ten times a second, decides whether the button is visible and refreshes its
 * price. A click tries a free ticket, then crystals at the price last computed, and stops the
 * timer once either is taken. If both fail, the bank window opens with the crystal price.
 */
#include "Submodule/MergePanels/HUD/SelectedSpawnerItemController.h"

#include "Core/Bank/BankTypes.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Generators/SpawnerSettings.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/FreeTickets/FreeTicketQuestElement.h"
#include "General/FreeTickets/FreeTicketType.h"
#include "General/FreeTickets/FreeTicketsManager.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Submodule/MergeView/Items/IMergeItemView.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void SelectedSpawnerItemController::Construct(ExchangeManager& exchangeManager, UIManager& uiManager,
                                              FreeTicketsManager& ticketsManager, AssetsManager& assetsManager) {
    _exchangeManager = exchangeManager;
    _uiManager = uiManager;
    _ticketsManager = ticketsManager;
    _spawnerSettings = assetsManager.RequireModuleSettings<SpawnerSettings>();
}

void SelectedSpawnerItemController::WhenWoken() {
    _skipSpawnerTimerButton->OnClick.Add(this, &SelectedSpawnerItemController::SkipTimer);
}

void SelectedSpawnerItemController::SetSelectedItem(EntityInstance* item) {
    if (!item) return;
    _itemView = IMergeItemView::Of(item);
    // An item without this behaviour leaves the reference empty, so Recharge returns null and the
    // button hides.
    _cooldownBehaviour = item->GetBehaviour<MergeItemSpawnerCooldownBehaviour>();
}

Timer* SelectedSpawnerItemController::Recharge() const {
    // Either weak reference may be empty, and a timer that exists but is not active counts as
    // none.
    Timer* timer = _itemView && _cooldownBehaviour ? _cooldownBehaviour->cooldown.Get() : nullptr;
    return timer && timer->IsActive() ? timer : nullptr;
}

Routine SelectedSpawnerItemController::UpdateView() {
    // The loop has no end of its own; WhenDisabled stops it.
    while (true) {
        const Timer* recharge = Recharge();
        // A running timer is not enough: with an Amount of 3 the generator can still be used, so
        // no skip is offered.
        _skipSpawnerTimerButton->GetObject().SetActive(recharge && _cooldownBehaviour->Spawner->Amount == 0);
        if (recharge) ShowPrice(*recharge);
        co_await RealSeconds(0.1f);
    }
}

void SelectedSpawnerItemController::ShowPrice(const Timer& recharge) {
    const bool isFree = _ticketsManager->HasTicket(FreeTicketType::SkipSpawnerTimer);
    // Rounding up charges a whole crystal for a started step: with 12 remaining and 5 per crystal,
    // 12 / 5 = 2.4 becomes 3.
    if (!isFree)
        _price = CeilToInt(recharge.Remains() / static_cast<float>(_spawnerSettings->minutesByOneHardCurrency));
    _skipPriceText->SetText(isFree ? "FREE" : std::to_string(_price));
    _priceIcon->GetObject().SetActive(!isFree);
}

void SelectedSpawnerItemController::SkipTimer() {
    // Looked up again because the recharge may have ended since the last poll, and then nothing is
    // charged. The Ref keeps the timer alive through the exchange.
    const Ref<Timer> recharge = Recharge();
    if (!recharge) return;

    const auto ticket = New<FreeTicketQuestElement>(FreeTicketType::SkipSpawnerTimer, 1);
    const auto crystals = New<ResourceQuestElement>(GameResourceType::Crystals, _price);
    // The order matters: crystals are tried only when no ticket could be taken, so one click never
    // spends both.
    if (_exchangeManager->TryTakeResource(*ticket, "SkipTimer") ||
        _exchangeManager->TryTakeResource(*crystals, "SkipTimer")) {
        return recharge->Stop(true);
    }
    _uiManager->Show(BankWindowType::NoCurrency, crystals.Get());
}

DESCRIBE(SelectedSpawnerItemController) {
    using Self = SelectedSpawnerItemController;
    type.Field("_priceIcon", &Self::_priceIcon)
        .Field("_skipPriceText", &Self::_skipPriceText)
        .Field("_skipSpawnerTimerButton", &Self::_skipSpawnerTimerButton);
}

}  // namespace Fernhollow
