/*
 * Shows a single reward as an icon and an amount, and can send it flying when it is collected.
 * Reinitialize decides what the element holds, and AnimateCollect later works from that same
 * reward and starts at the icon. Construct must come before a reward is given, as the icon is
 * looked up through its holder.
 */
#include "Game/Quests/Card/MergeQuestRewardElement.h"

#include "Core/Merge/Rewards/MergeItemQuestElement.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "General/Quests/IQuestIconHolder.h"
#include "General/Quests/Quest.h"
#include "Submodule/FXCollectBonus/FXCollectBonusManager.h"
#include "Submodule/FXMediator/FXMediator.h"

namespace Fernhollow {

void MergeQuestRewardElement::Construct(IQuestIconHolder& questIconHolder, FXCollectBonusManager& fxCollectBonusManager,
                                        FXMediator& fxMediator) {
    _questIconHolder = questIconHolder;
    _fxCollectBonusManager = fxCollectBonusManager;
    _fxMediator = fxMediator;
}

void MergeQuestRewardElement::Reinitialize(QuestElement* element) {
    // Null is stored too, so AnimateCollect does nothing for an emptied slot.
    _questElement = element;
    GetObject().SetActive(element != nullptr);
    if (!element) return;
    // An amount of 5 reads "+5".
    _amountText->SetText("+" + std::to_string(element->amount));
    _icon->SetSprite(_questIconHolder->GetIconByQuestElement(element));
}

void MergeQuestRewardElement::Cleanup() {
    _amountText->SetText("");
    _icon->SetSprite(nullptr);
}

void MergeQuestRewardElement::AnimateCollect() {
    if (!_questElement) return;
    // The effect is created from a quest, so the reward is wrapped in a temporary one that holds
    // nothing else.
    const auto exchange = New<Quest>();
    exchange->rewards.push_back(_questElement);
    // Merge items are given their own end point; other rewards pass null for the target.
    SceneObject* target = _questElement->Is<MergeItemQuestElement>() ? _fxMediator->MergeItemEndTransform() : nullptr;
    _fxCollectBonusManager->CreateFX(exchange, &_icon->GetObject(), target);
}

void MergeQuestRewardElement::Pool::Reinitialize(SceneObject& parent, QuestElement* element,
                                                 MergeQuestRewardElement& view) {
    view.GetObject().SetParent(&parent, false);
    view.Reinitialize(element);
}

DESCRIBE(MergeQuestRewardElement) {
    type.Field("_icon", &MergeQuestRewardElement::_icon).Field("_amountText", &MergeQuestRewardElement::_amountText);
}

}  // namespace Fernhollow
