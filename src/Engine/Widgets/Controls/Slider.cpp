/*
 * Turns a pointer's place along a track into a number within the range, and shows it as a fill and
 * as the handle's anchors. Places are shares of the track from 0 to 1; the handle takes up
 * `_handleShare`, and the rest is its travel. A press records where it took hold, and `OnDrag`
 * subtracts that.
 */
#include "Engine/Widgets/Controls/Slider.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on past an end raises nothing.
    if (_value != before) OnValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (_wholeNumbers) value = static_cast<float>(RoundToInt(value));
    // Written so that NaN gives the minimum.
    _value = value > _minValue ? std::min(value, _maxValue) : _minValue;
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const float intoHandle = ShareAt(event) - HandleStart();
    // A handle of 0.2 that starts at 0.4 and is pressed at 0.45 gets a grip of 0.05, so the value
    // stays put. A press outside the handle takes it by the middle and brings it there.
    _grip = intoHandle >= 0 && intoHandle <= _handleShare ? intoHandle : _handleShare / 2;
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsUsable()) SetValue(Lerp(_minValue, _maxValue, InverseLerp(0, 1 - _handleShare, ShareAt(event) - _grip)));
}

void Slider::WhenEnabled() {
    Selectable::WhenEnabled();
    ShowValue();
}

void Slider::ShowValue() {
    if (_fill) _fill->SetFillAmount(NormalizedValue());
    if (!_handle) return;
    _handle->SetAnchors(WithAlong(_handle->AnchorMin(), _axis, HandleStart()),
                        WithAlong(_handle->AnchorMax(), _axis, HandleStart() + _handleShare));
}

float Slider::ShareAt(const PointerEvent& event) const {
    // The handle's anchors are set within its parent, so the pointer is measured there too.
    const SceneObject& track = _handle ? *_handle->Parent() : GetObject();
    const Rect rect = track.LocalRect();
    return InverseLerp(Along(rect.min, _axis), Along(rect.max, _axis), Along(event.PositionIn(track), _axis));
}

void Scrollbar::SetVisibleShare(float share) {
    _handleShare = Clamp01(share);
    ShowValue();
}

DESCRIBE(Slider) {
    type.Field("value", &Slider::_value)
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("axis", &Slider::_axis)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle);
}

DESCRIBE(Scrollbar) {}

}  // namespace Fernhollow::Engine
