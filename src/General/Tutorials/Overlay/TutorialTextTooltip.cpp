/*
 * Shows a tutorial line in a bubble by switching its object on, setting the term and playing the
 * show animation. The variant with a portrait sets its sprite first and then takes the same path.
 */
#include "General/Tutorials/Overlay/TutorialTextTooltip.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Subsystem/Localize/LocalizedText.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void TutorialTextTooltip::ShowText(const Term& text) {
    GetObject().SetActive(true);
    Text->SetTerm(text);
    ShowAnimator->Play();
}

void TutorialTextTooltip::Stop() {
    ShowAnimator->Stop();
    GetObject().SetActive(false);
}

void TutorialAvatarTextTooltip::ShowText(Sprite& avatar, const Term& text) {
    Avatar->SetSprite(&avatar);
    // Qualified because the two-argument ShowText hides the inherited one by name.
    TutorialTextTooltip::ShowText(text);
}

DESCRIBE(TutorialTextTooltip) {
    type.Field("Text", &TutorialTextTooltip::Text).Field("ShowAnimator", &TutorialTextTooltip::ShowAnimator);
}

DESCRIBE(TutorialAvatarTextTooltip) {
    type.Field("Avatar", &TutorialAvatarTextTooltip::Avatar);
}

}  // namespace Fernhollow
