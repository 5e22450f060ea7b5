/*
 * Sells the item in a bubble for its buy price and shows the time left in the title. `Init` finds
 * the bubble around the item and follows its timer. Title, text and price all go through `Active`,
 * so they are empty once the cover is off the item.
 */
#include "Core/Merge/Bubbles/MergeCoverBubbleAction.h"

#include "Core/Merge/Bubbles/MergeCoverBubbleBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Subsystem/Localize/LocalizationExtensions.h"

namespace Fernhollow {

void MergeCoverBubbleAction::Construct(ExchangeManager& exchangeManager) {
    _exchangeManager = exchangeManager;
}

void MergeCoverBubbleAction::Init(EntityInstance& item) {
    _bubble = MergeCoverBubbleBehaviour::Around(MergeItemBaseBehaviour::Of(item));
    Follow(_bubble ? _bubble->cooldown.Get() : nullptr);
}

bool MergeCoverBubbleAction::Active() const {
    return _bubble && _bubble->cover->IsAttached();
}

std::string MergeCoverBubbleAction::Title() const {
    if (!Active()) return {};
    // The remaining time is cut, not rounded: 9.8 shows as 9.
    return GetLocalized(_bubble->settings->skipTitle) + "\n" +
           std::to_string(TruncateToInt(_bubble->cooldown->Remains()));
}

std::string MergeCoverBubbleAction::Text() const {
    return Quest() ? std::to_string(Quest()->amount) : std::string();
}

QuestElement* MergeCoverBubbleAction::Quest() const {
    return Active() ? _bubble->cover->ItemBehaviour->settings->buyPrice.Get() : nullptr;
}

void MergeCoverBubbleAction::InvokeAction() {
    MergeCoverBubbleBehaviour* bubble = _bubble;
    // Taking the resource is the last condition, so nothing is charged when there is no price or
    // no attached bubble.
    if (!Quest() || !_exchangeManager->TryTakeResource(*Quest(), "PopBubble")) return;
    // Lets go of the timer before the claim replaces the item that the bubble covers.
    Follow(nullptr);
    bubble->ClaimBubble();
    InvokeChanged();
}

DESCRIBE(MergeCoverBubbleAction) {}

}  // namespace Fernhollow
