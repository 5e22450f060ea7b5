#pragma once

#include <vector>

#include "Engine/Object/Lists.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow::Engine {
class CurvedLayout;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class IQuestIconHolder;
class PresentPopupItem;

/// Lays a present's rewards out on one or two curved rows, and flies them there.
class RewardsItemsContainer final : public Component {
public:
    struct Reward {
        Ref<QuestElement> Item;
        /// Optional: shown in the item's place.
        Ref<QuestElement> Preview = nullptr;
    };

    struct ShownReward {
        Ref<QuestElement> element;
        Weak<PresentPopupItem> view;
        Weak<SceneObject> target;
    };

    void Construct(IQuestIconHolder& iconHolder);

    /// Replaces what is shown. Rewards without an amount or an icon are left out.
    void SetRewardSettings(std::vector<Reward> rewards);
    void SetupItemPositions();
    void PlayItemsAnimations();
    void ClearAll();
    const std::vector<ShownReward>& ItemList() const { return _shown; }

private:
    friend Description<RewardsItemsContainer>;

    void WhenWoken() override;
    void CenterLayoutPositions();
    void SetupAnimations();
    static SceneObject& CreateItemTarget(SceneObject& parent) { return SceneObject::Create("ItemTarget", &parent); }

    Weak<CurvedLayout> UpperContainerLayout;
    Weak<CurvedLayout> LowerContainerLayout;
    Weak<SceneObject> ItemsSpawnContainer;
    /// How many the upper row takes.
    int MaxItemsInLayout = 0;
    /// Any more, and they are all small.
    int MaxBigItemsInLayout = 0;
    float SmallRewardsSize = 0;
    float BigRewardsSize = 0;
    Ref<PresentPopupItem> rewardTemplateSmall;
    Ref<PresentPopupItem> rewardTemplateBig;

    Weak<IQuestIconHolder> _iconHolder;
    std::vector<ShownReward> _shown;
    Vec2 _startLocalPositionUpper{0};
    Vec2 _startLocalPositionLower{0};
};

}  // namespace Fernhollow
