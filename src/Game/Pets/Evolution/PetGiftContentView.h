/*
 * Declares the gift bubble, which joins a pool of entries, a show/hide helper and a timed wait.
 */
#pragma once

#include <vector>

#include "Engine/Tween/Sequence.h"
#include "Game/Pets/Evolution/PetGiftContentItemView.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class IQuestIconHolder;
class PoolsManager;
class ShowHideHelper;
class TweenAnimator;

struct EvolutionRewardSettings;

/// The bubble that shows for a moment what a gift holds.
class PetGiftContentView final : public Component {
public:
    void Construct(PoolsManager& poolsManager, IQuestIconHolder& questIconHolder);

    void Init(const EvolutionRewardSettings& giftContentReward);
    /// An empty gift shows nothing.
    void Show();
    void Hide();

private:
    friend Description<PetGiftContentView>;

    void WhenWoken() override;

    void HandleWidgetShowed();

    Weak<SceneObject> _rootObject;
    Weak<TweenAnimator> showTweenAnimator;
    Weak<TweenAnimator> hideTweenAnimator;
    Weak<Button> _showButton;
    // Construct asks for the pool that belongs to this template.
    Ref<PetGiftContentItemView> _giftContentItemViewTemplate;
    Weak<SceneObject> _itemsRoot;
    Weak<SceneObject> _itemsPanel;
    // How long the bubble stays after its show animation has ended.
    float _showTime = 2;

    Weak<IQuestIconHolder> _questIconHolder;
    Ref<IObjectsPool<PetGiftContentItemView>> _giftItemsPool;
    // The entries now locked from the pool; they must be freed there before the list is dropped.
    std::vector<Weak<PetGiftContentItemView>> _giftItems;
    // Made in Construct and used without a check by Hide, and by Show once there are items.
    Ref<ShowHideHelper> _helper;
    Sequence _showSequence;
};

}  // namespace Fernhollow
