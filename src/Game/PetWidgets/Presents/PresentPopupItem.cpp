/*
 * Dresses one item of a present and runs its flight. SetReward fills it, SetUpAnimator aims it and
 * PlayAnimation starts it. The _showPreview flag, set with the reward, decides whether dust
 * follows when the flight ends.
 */
#include "Game/PetWidgets/Presents/PresentPopupItem.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Subsystem/TweenAnimator/Nodes/TransformAnimator.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

void PresentPopupItem::WhenWoken() {
    // Set as the scale itself, so at the default of 0 the item has no size until something scales
    // it up.
    GetObject().SetScale(StartLocalScaleMultiplier);
    ShowAnimation->OnComplete.Add(this, [this] {
        // Read when the flight ends, so a reward set after waking counts.
        if (_showPreview) DustAnimation->Play();
    });
}

void PresentPopupItem::SetReward(Sprite* icon, Sprite* preview, Sprite* avatar, const std::string& amount) {
    // An icon is required even with a preview: without one, the icon and the amount are switched
    // off and nothing else is set.
    if (!icon) return Hide();
    _showPreview = preview != nullptr;
    Preview->SetSprite(preview);
    Preview->GetObject().SetActive(_showPreview);
    Icon->SetSprite(icon);
    Icon->GetObject().SetActive(!_showPreview);
    PetAvatar->SetSprite(avatar);
    PetAvatar->GetObject().SetActive(avatar != nullptr);
    Amount->SetText(amount);
}

void PresentPopupItem::SetUpAnimator(SceneObject& startTransform, SceneObject& endTransform) {
    auto* flight = ShowAnimation->nodes.empty() ? nullptr : ShowAnimation->nodes.front()->As<TransformAnimator>();
    // An animation with no nodes, or with another kind of node in front, stays as it was.
    if (!flight) return;
    flight->startAnchor = startTransform;
    flight->endAnchor = endTransform;
    // Rebuilt so that the sequence takes up the new anchors.
    ShowAnimation->RebuildSequence();
}

void PresentPopupItem::PlayAnimation() {
    ShowAnimation->Play();
}

void PresentPopupItem::Hide() {
    Icon->GetObject().SetActive(false);
    Amount->GetObject().SetActive(false);
}

// Given even while a preview covers the icon; the popup starts its collect effect here.
SceneObject& PresentPopupItem::IconTransform() const {
    return Icon->GetObject();
}

DESCRIBE(PresentPopupItem) {
    type.Field("Icon", &PresentPopupItem::Icon)
        .Field("Preview", &PresentPopupItem::Preview)
        .Field("PetAvatar", &PresentPopupItem::PetAvatar)
        .Field("Amount", &PresentPopupItem::Amount)
        .Field("ShowAnimation", &PresentPopupItem::ShowAnimation)
        .Field("DustAnimation", &PresentPopupItem::DustAnimation)
        .Field("StartLocalScaleMultiplier", &PresentPopupItem::StartLocalScaleMultiplier);
}

}  // namespace Fernhollow
