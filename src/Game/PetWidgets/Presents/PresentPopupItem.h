#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class TweenAnimator;

/// One reward that flies out of a present. One with a preview shows that instead of its icon.
class PresentPopupItem final : public Component {
public:
    void SetReward(Sprite* icon, Sprite* preview, Sprite* avatar, const std::string& amount);
    /// Aims the flight, which must be the first node of the show animation.
    void SetUpAnimator(SceneObject& startTransform, SceneObject& endTransform);
    void PlayAnimation();
    void Hide();
    SceneObject& IconTransform() const;

private:
    friend Description<PresentPopupItem>;

    void WhenWoken() override;

    Weak<Image> Icon;
    Weak<Image> Preview;
    Weak<Image> PetAvatar;
    Weak<Label> Amount;
    Weak<TweenAnimator> ShowAnimation;
    Weak<TweenAnimator> DustAnimation;
    float StartLocalScaleMultiplier = 0;
    bool _showPreview = false;
};

}  // namespace Fernhollow
