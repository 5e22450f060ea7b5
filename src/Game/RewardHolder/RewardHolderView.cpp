/*
 * Turns a model's rewards into pooled icons under one holder. Setting a model first gives the old
 * icons back to the pool, then spawns new ones for the rewards that have an icon and pass the
 * checks for repeats. The map from reward to view serves both as one of those checks and as the
 * record of what to give back.
 */
#include "Game/RewardHolder/RewardHolderView.h"

#include "Engine/Reflection/Describe.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "General/Quests/IQuestIconHolder.h"

namespace Fernhollow {

namespace {

bool ShowsAmount(const QuestElement& element) {
    const auto* resource = element.As<ResourceQuestElement>();
    return resource && resource->type != GameResourceType::Experience;
}

}  // namespace

void RewardHolderView::Construct(RewardView::Pool& pool, IQuestIconHolder& questIconHolder) {
    _pool = pool;
    _questIconHolder = questIconHolder;
}

void RewardHolderView::SetModel(const IRewardHolderModel* model) {
    ClearViews();
    if (!model) return;
    std::vector<const Type*> shownKinds;
    for (const auto& element : model->Rewards()) {
        Sprite* icon = nullptr;
        if (_rewardViews.Contains(element) || !_questIconHolder->TryGetIconByQuestElement(element, icon)) continue;
        const bool showsAmount = ShowsAmount(*element);
        if (!showsAmount) {
            if (Contains(shownKinds, &element->GetType())) continue;
            // A kind is recorded only once an icon was found for it, so a reward without an icon
            // does not use up its kind's place.
            shownKinds.push_back(&element->GetType());
        }
        // A count of 0 keeps the amount label hidden.
        _rewardViews.Add(element, _pool->Spawn(*_holder, icon, showsAmount ? element->amount : 0, _disableItemBack));
    }
}

void RewardHolderView::ClearViews() {
    for (const auto& [element, view] : std::exchange(_rewardViews, {})) {
        if (view && _pool) _pool->Despawn(*view);
    }
}

DESCRIBE(RewardHolderView) {
    type.Field("_holder", &RewardHolderView::_holder).Field("_disableItemBack", &RewardHolderView::_disableItemBack);
}

}  // namespace Fernhollow
