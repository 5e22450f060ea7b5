#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Sequence.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class Pet;
class PetStatusWidgetDemands;
class PetStatusWidgetEvolution;
class PetsQuestsSource;
class Quest;
class QuestsManager;
class ShowHideHelper;
class TweenAnimator;

/// Slides in when a pet's quest is completed. It shows the pet as it was, then what the quest did for it, and leaves.
class PetStatusWidgetController final : public Component {
public:
    void Construct(QuestsManager& questsManager, PetsQuestsSource& petsQuestsSource);

    /// Keeps it on the screen, as for a lesson that points at it.
    void PauseHide() { _paused = true; }
    /// Hides it at once.
    void UnpauseHide();
    float ShowDurationTime() const { return progressTweenDurationTime + hideDelayDurationTime; }

private:
    friend Description<PetStatusWidgetController>;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void HandleQuestPreComplete(Quest& quest);
    void HandleQuestComplete(Quest& quest);
    void HandleWidgetShowed();
    void ShowWidget();
    void HideWidget();
    void BlockInput(bool blocked);
    void SetPetInfo(Pet& pet);
    void UpdatePetAvatar(const Pet& pet);
    void UpdatePetGift(const Pet& pet);
    void PlayProgressTweenSequence();

    Weak<SceneObject> widgetRoot;
    Weak<TweenAnimator> showTweenAnimator;
    Weak<TweenAnimator> hideTweenAnimator;
    Weak<Button> widgetButton;
    /// Both are optional.
    Weak<SceneObject> questRaycastBlocker;
    Weak<SceneObject> mergeInfoRaycastBlocker;
    float progressTweenDurationTime = 0;
    float hideDelayDurationTime = 0;
    Weak<Image> petImage;
    Weak<PetStatusWidgetDemands> petDemands;
    Weak<PetStatusWidgetEvolution> petEvolution;
    Weak<Label> _giftCount;

    Weak<QuestsManager> _questsManager;
    Weak<PetsQuestsSource> _petsQuestsSource;
    Ref<ShowHideHelper> _helper;
    Sequence _showSequence;
    Sequence _progressSequence;
    Weak<Quest> _currentQuest;
    Weak<Pet> _currentPet;
    bool _paused = false;
};

}  // namespace Fernhollow
