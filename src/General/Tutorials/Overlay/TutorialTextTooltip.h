#pragma once

#include "Engine/Scene/Component.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine
class LocalizedText;
class TweenAnimator;

/// A speech bubble on the overlay.
class TutorialTextTooltip : public Component {
public:
    void ShowText(const Term& text);
    void Stop();

    Weak<LocalizedText> Text;
    Weak<TweenAnimator> ShowAnimator;
};

/// A speech bubble with the portrait of the villager who speaks.
class TutorialAvatarTextTooltip final : public TutorialTextTooltip {
public:
    void ShowText(Sprite& avatar, const Term& text);

    Weak<Image> Avatar;
};

}  // namespace Fernhollow
