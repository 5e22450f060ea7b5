#pragma once

#include "Engine/Scene/ComponentPool.h"

namespace Fernhollow {

namespace Engine {
class Image;
class Label;
}  // namespace Engine
class FXCollectBonusManager;
class FXMediator;
class IQuestIconHolder;
class QuestElement;

/// One reward on an order's card.
class MergeQuestRewardElement final : public Component {
public:
    struct Pool;

    void Construct(IQuestIconHolder& questIconHolder, FXCollectBonusManager& fxCollectBonusManager,
                   FXMediator& fxMediator);

    /// It is on show exactly when there is a reward.
    void Reinitialize(QuestElement* element);
    void Cleanup();
    /// Flies the reward, if there is one, to where the player will find it.
    void AnimateCollect();

private:
    friend Description<MergeQuestRewardElement>;

    Weak<Image> _icon;
    Weak<Label> _amountText;

    Weak<IQuestIconHolder> _questIconHolder;
    Weak<FXCollectBonusManager> _fxCollectBonusManager;
    Weak<FXMediator> _fxMediator;
    Ref<QuestElement> _questElement;
};

struct MergeQuestRewardElement::Pool final : ComponentPool<MergeQuestRewardElement, SceneObject&, QuestElement*> {
    using ComponentPool::ComponentPool;

    void Reinitialize(SceneObject& parent, QuestElement* element, MergeQuestRewardElement& view) override;
    void OnDespawned(MergeQuestRewardElement& view) override { view.Cleanup(); }
};

}  // namespace Fernhollow
