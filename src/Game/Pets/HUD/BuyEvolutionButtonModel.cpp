/*
 * Compares a price with the balance of its resource, passes on each change of that balance, and
 * gives the button its text and state.
 */
#include "Game/Pets/HUD/BuyEvolutionButtonModel.h"

#include "Engine/Render/Sprite.h"
#include "General/GameResources/GameResourcesManager.h"
#include "General/GameResources/Logic/GameResourceLogic.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/IQuestIconHolder.h"

namespace Fernhollow {

namespace {

/// Coins stand in for a price that names no resource.
GameResourceType CurrencyOf(const QuestElement* price) {
    const auto* resource = price ? price->As<ResourceQuestElement>() : nullptr;
    return resource && resource->type != GameResourceType::None ? resource->type : GameResourceType::Coins;
}

}  // namespace

BuyEvolutionButtonModel::BuyEvolutionButtonModel(QuestElement* price, Action onClick,
                                                 GameResourcesManager& resourcesManager, IQuestIconHolder& iconHolder)
    : _price(price),
      _onClick(std::move(onClick)),
      _resource(resourcesManager.GetResource(CurrencyOf(price))),
      _icon(iconHolder.GetIconByQuestElement(price)) {
    // A change of the balance can alter both the text and the active state, so the button has to
    // hear of it.
    _resource->OnResourceChanged.Add(this, [this] { OnChange(); });
}

std::string BuyEvolutionButtonModel::Text() const {
    if (!_price) return {};
    // The balance is capped at the price: 70 held for a price of 50 reads "50/50".
    return fmt::format("{}/{}", std::min(_resource->Amount(), _price->amount), _price->amount);
}

bool BuyEvolutionButtonModel::Active() const {
    // An exact balance is enough; without a price the button stays off.
    return _price && _resource->Amount() >= _price->amount;
}

void BuyEvolutionButtonModel::Dispose() {
    // The handler captures this, so it must be removed before the model goes away.
    _resource->OnResourceChanged.RemoveAll(this);
}

}  // namespace Fernhollow
