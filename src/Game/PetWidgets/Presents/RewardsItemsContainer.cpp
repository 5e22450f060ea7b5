/*
 * Turns rewards into pairs of an item view and an empty target: the views sit in a spawn
 * container, while the targets are the places of two curved rows. SetRewardSettings builds the
 * pairs, SetupItemPositions centres the rows and aims the views at their targets, and
 * PlayItemsAnimations starts the flights, in that order. The _shown list ties each element to its
 * view and target until ClearAll destroys both.
 */
#include "Game/PetWidgets/Presents/RewardsItemsContainer.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Layout/CurvedLayout.h"
#include "Engine/Widgets/Layout/Layout.h"
#include "Game/PetWidgets/Presents/PresentPopupItem.h"
#include "General/Quests/IQuestIconHolder.h"

namespace Fernhollow {

namespace {

/// A curved row hangs to one side of its origin; this puts the middle of its places there.
void CenterRow(SceneObject& row, Vec2 startLocalPosition) {
    // Starting from the saved position keeps repeated calls from adding up their shifts.
    row.SetLocalPosition(startLocalPosition);
    if (row.Children().empty()) return;
    // The places are measured right below, so the layout cannot wait.
    Layout::RebuildNow(row);

    Vec2 low = row.Child(0).Position();
    Vec2 high = low;
    for (const auto& place : row.Children()) {
        low = glm::min(low, place->Position());
        high = glm::max(high, place->Position());
    }
    // Moves the row by the gap between its origin and the middle of its places. With the origin at
    // x 100 and places from 100 to 300, the middle is 200, so the row goes to 200 - 200 = 0 and
    // its places then centre on 100.
    row.SetPosition(row.Position() * 2.0f - (low + high) / 2.0f);
}

}  // namespace

void RewardsItemsContainer::Construct(IQuestIconHolder& iconHolder) {
    _iconHolder = iconHolder;
}

void RewardsItemsContainer::WhenWoken() {
    // Saved once on waking, because CenterRow moves the rows later.
    _startLocalPositionUpper = UpperContainerLayout->GetObject().LocalPosition();
    _startLocalPositionLower = LowerContainerLayout->GetObject().LocalPosition();
}

void RewardsItemsContainer::SetRewardSettings(std::vector<Reward> rewards) {
    ClearAll();
    // Dropped before the counting, so they cannot make the rest small: with a limit of 3 big
    // items, four rewards of which one has amount 0 stay big.
    std::erase_if(rewards, [this](const Reward& reward) {
        return !reward.Item || reward.Item->amount < 1 || !_iconHolder->GetIconByQuestElement(reward.Item);
    });

    const bool small = CountOf(rewards) > MaxBigItemsInLayout;
    for (const Reward& reward : rewards) {
        // The size of _shown is the index of this reward. If the upper row takes 3, five rewards
        // split into three above and two below.
        const auto& row = CountOf(_shown) < MaxItemsInLayout ? UpperContainerLayout : LowerContainerLayout;
        PresentPopupItem& view = Instantiate(small ? *rewardTemplateSmall : *rewardTemplateBig, ItemsSpawnContainer);
        // A preview without an icon gives null, and the item falls back to its own icon.
        Sprite* preview = reward.Preview ? _iconHolder->GetIconByQuestElement(reward.Preview) : nullptr;
        view.SetReward(_iconHolder->GetIconByQuestElement(reward.Item), preview, nullptr,
                       std::to_string(reward.Item->amount));
        _shown.push_back({reward.Item, view, CreateItemTarget(row->GetObject())});
    }
    UpperContainerLayout->SetItemSize(small ? SmallRewardsSize : BigRewardsSize);
    LowerContainerLayout->SetItemSize(SmallRewardsSize);
}

void RewardsItemsContainer::SetupItemPositions() {
    // The rows settle first, since aiming rebuilds the flights and the targets should be in place
    // by then.
    CenterLayoutPositions();
    SetupAnimations();
}

void RewardsItemsContainer::CenterLayoutPositions() {
    CenterRow(UpperContainerLayout->GetObject(), _startLocalPositionUpper);
    CenterRow(LowerContainerLayout->GetObject(), _startLocalPositionLower);
}

void RewardsItemsContainer::SetupAnimations() {
    for (const ShownReward& shown : _shown) shown.view->SetUpAnimator(*ItemsSpawnContainer, *shown.target);
}

void RewardsItemsContainer::PlayItemsAnimations() {
    for (const ShownReward& shown : _shown) shown.view->PlayAnimation();
}

void RewardsItemsContainer::ClearAll() {
    for (const ShownReward& shown : std::exchange(_shown, {})) {
        // At once, or the old places would count in the next layout.
        shown.target->DestroyNow();
        // The view is not in a row, so it needs no such haste.
        shown.view->GetObject().Destroy();
    }
}

DESCRIBE(RewardsItemsContainer) {
    type.Field("UpperContainerLayout", &RewardsItemsContainer::UpperContainerLayout)
        .Field("LowerContainerLayout", &RewardsItemsContainer::LowerContainerLayout)
        .Field("ItemsSpawnContainer", &RewardsItemsContainer::ItemsSpawnContainer)
        .Field("MaxItemsInLayout", &RewardsItemsContainer::MaxItemsInLayout)
        .Field("MaxBigItemsInLayout", &RewardsItemsContainer::MaxBigItemsInLayout)
        .Field("SmallRewardsSize", &RewardsItemsContainer::SmallRewardsSize)
        .Field("BigRewardsSize", &RewardsItemsContainer::BigRewardsSize)
        .Field("rewardTemplateSmall", &RewardsItemsContainer::rewardTemplateSmall)
        .Field("rewardTemplateBig", &RewardsItemsContainer::rewardTemplateBig);
}

}  // namespace Fernhollow
