/*
 * Sends the player from a price that cannot be paid to the shop screen, opened at the bank group
 * for the currency that is short. SetModel stores the price and WhenStarted hooks the button. A
 * click then works out the group from the stored price at that moment and hands it to the shop as
 * ShopView::Args.
 */
#include "Game/Shop/NoCurrencyWindow.h"

#include "Core/Bank/BankTypes.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Shop/ShopView.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "General/Quests/Quest.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

namespace {

MultiEnum GroupTypeByResorceType(GameResourceType type) {
    if (type == GameResourceType::Crystals) return BankGroupType::HardCurrency;
    if (type == GameResourceType::Coins) return BankGroupType::SoftCurrency;
    return {};
}

}  // namespace

void NoCurrencyWindow::Construct(IGameStateController& gameStateController, ExchangeManager& exchangeManager) {
    _gameStateController = gameStateController;
    _exchangeManager = exchangeManager;
}

void NoCurrencyWindow::WhenStarted() {
    UIWindow::WhenStarted();
    ShopButton->OnClick.Add(this, &NoCurrencyWindow::HandleButtonClick);
}

void NoCurrencyWindow::HandleButtonClick() {
    const MultiEnum group = MissingGroupType();
    // Without a group the value is empty, and the shop opens without moving to a panel.
    const Value param = group.IsPresent() ? Value(ShopView::Args{group}) : Value();
    _gameStateController->SwitchGame(GameplayTypeExtended::SHOP, true, nullptr, param);
}

MultiEnum NoCurrencyWindow::MissingGroupType() const {
    if (const auto* price = Cast<ResourceQuestElement>(_model)) return GroupTypeByResorceType(price->type);
    const auto* exchange = Cast<Quest>(_model);
    if (!exchange) return {};
    // The first resource that cannot be taken decides, even if it maps to no group: when a short
    // resource other than crystals or coins stands before short coins, the result is absent.
    for (const auto& element : exchange->requirements) {
        auto* price = Cast<ResourceQuestElement>(element);
        if (price && !_exchangeManager->CanTakeResource(*price)) return GroupTypeByResorceType(price->type);
    }
    return {};
}

DESCRIBE(NoCurrencyWindow) {
    type.Field("ShopButton", &NoCurrencyWindow::ShopButton);
}

}  // namespace Fernhollow
