#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Game/RewardHolder/RewardHolderModel.h"
#include "Game/RewardHolder/RewardView.h"

namespace Fernhollow {

class IQuestIconHolder;

/// A row of reward icons. Each resource but experience is shown with its amount; any other kind of reward is shown
/// once, by the first of that kind.
class RewardHolderView final : public Component {
public:
    using Views = OrderedMap<Ref<QuestElement>, Weak<RewardView>>;

    void Construct(RewardView::Pool& pool, IQuestIconHolder& questIconHolder);

    /// Null empties the row.
    void SetModel(const IRewardHolderModel* model);
    void ClearViews();
    const Views& RewardViews() const { return _rewardViews; }

private:
    friend Description<RewardHolderView>;

    void WhenDestroyed() override { ClearViews(); }

    Weak<SceneObject> _holder;
    bool _disableItemBack = false;
    Weak<RewardView::Pool> _pool;
    Weak<IQuestIconHolder> _questIconHolder;
    Views _rewardViews;
};

}  // namespace Fernhollow
