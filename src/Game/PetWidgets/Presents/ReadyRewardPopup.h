#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class ReadyRewardPopupModel;

/// Lifts a pet's ready gift out of the pets screen, in front of the dimmed rest, until it is taken.
class ReadyRewardPopup final : public UIWindow {
public:
    void SetModel(IModel* model) override;
    void Hide(bool instant) override;

private:
    friend Description<ReadyRewardPopup>;

    void WhenWoken() override;
    void WhenDisabled() override;
    void OnFullscreenButtonClick();
    void OnPetButtonClick();
    void HandleGiftAnimationComplete();
    void ResetHolderState();

    Weak<SceneObject> _movablesHolder;
    Weak<Button> _fullscreenButton;
    Weak<Button> _petButton;
    Weak<TweenAnimator> _giftAnimator;
    Ref<ReadyRewardPopupModel> _model;
    /// Against its anchor, so that it holds when the screen changes shape.
    Vec2 _holderInitPosition{0};
};

}  // namespace Fernhollow
