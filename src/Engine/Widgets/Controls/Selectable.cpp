#include "Engine/Widgets/Controls/Selectable.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Time/Time.h"
#include "Engine/Text/Label.h"

namespace Fernhollow::Engine {
namespace {

/// The bounce after a release: its swing in radians a second, how fast that dies down, and when it is over.
constexpr float BounceFrequency = 26;
constexpr float BounceDecay = 9;
constexpr float BounceSeconds = 0.5f;
/// The share of the squash that shows in the very frame of the press, and how fast the rest follows.
constexpr float InstantSquash = 0.7f;
constexpr float SquashRate = 30;

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) RefreshLook();
}

bool Selectable::IsUsable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

Graphic* Selectable::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic.Get() : GetObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsUsable()) return;
    ++_fingers;
    RefreshLook();
    if (_pressedScale == 1) return;
    _spring.Stop();
    _spring = Spring();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _fingers = std::max(0, _fingers - 1);
    RefreshLook();
}

void Selectable::WhenDisabled() {
    _fingers = 0;
    _spring.Stop();
    SetSquash(1);
    RefreshLook();
}

void Selectable::RefreshLook() {
    SwapDisabledLook();
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    if (_interactable) return graphic->SetTint(IsPressed() ? _pressedColor : _normalColor);
    graphic->SetTint(_disabledSprite ? _normalColor : _disabledColor);
}

void Selectable::SwapDisabledLook() {
    if (auto* image = Cast<Image>(TargetGraphic()); image && _disabledSprite) {
        // The game may have changed the sprite meanwhile, and then its choice stands.
        if (image->GetSprite() != _disabledSprite) _usualSprite = image->GetSprite();
        if (_usualSprite) image->SetSprite(_interactable ? _usualSprite : _disabledSprite);
    }
    if (!_label) return;
    TextStyle style = _label->Style();
    if (style.outlineColor != _disabledOutline) _usualOutline = style.outlineColor;
    const Color outline = _interactable ? _usualOutline.value_or(style.outlineColor) : _disabledOutline;
    if (std::exchange(style.outlineColor, outline) != outline) _label->SetStyle(style);
}

Routine Selectable::Spring() {
    SetSquash(Lerp(1.0f, _pressedScale, InstantSquash));
    co_await NextFrame();
    while (IsPressed()) {
        SetSquash(Lerp(_pressedScale, _squash, std::exp(-SquashRate * Time::UnscaledDelta())));
        co_await NextFrame();
    }
    const float depth = 1 - _squash;
    for (float time = Time::UnscaledDelta(); time < BounceSeconds; time += Time::UnscaledDelta()) {
        SetSquash(1 - depth * std::exp(-BounceDecay * time) * std::cos(BounceFrequency * time));
        co_await NextFrame();
    }
    SetSquash(1);
}

void Selectable::SetSquash(float squash) {
    SceneObject& object = GetObject();
    // An animation may scale the object too; whatever it set last is the size to come back to.
    if (object.Scale() != _squashedScale || _squash == 1) _restScale = object.Scale();
    _squash = squash;
    _squashedScale = _restScale * squash;
    object.SetScale(_squashedScale);
}

DESCRIBE(Selectable) {
    type.Field("interactable", &Selectable::_interactable)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("normalColor", &Selectable::_normalColor)
        .Field("pressedColor", &Selectable::_pressedColor)
        .Field("disabledColor", &Selectable::_disabledColor)
        .Field("pressedScale", &Selectable::_pressedScale)
        .Field("disabledSprite", &Selectable::_disabledSprite)
        .Field("label", &Selectable::_label)
        .Field("disabledOutline", &Selectable::_disabledOutline);
}

}  // namespace Fernhollow::Engine
