#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Widgets/Controls/Selectable.h"
#include "Engine/Widgets/Layout/Axis.h"

namespace Fernhollow::Engine {

class Image;

/// A number between two ends that grows to the right or upwards. It shows as an image's fill and as a handle that
/// travels across its parent; both are optional.
class Slider : public Selectable, public IDragHandler {
public:
    float GetValue() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool SuitsDrag(Vec2) const override { return IsUsable(); }

    Event<float> OnValueChanged;

protected:
    void WhenEnabled() override;
    void ShowValue();

    /// The share of the track that the handle spans, besides its own size.
    float _handleShare = 0;

private:
    friend Description<Slider>;

    /// Where the pointer is along the track, from 0 to 1.
    float ShareAt(const PointerEvent& event) const;
    float HandleStart() const { return NormalizedValue() * (1 - _handleShare); }

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Axis _axis = Axis::Horizontal;
    Weak<Image> _fill;
    Weak<SceneObject> _handle;
    /// How far into the handle it was taken hold of.
    float _grip = 0;
};

/// A slider whose handle is as long as the share of a scroll view's content that is in sight.
class Scrollbar final : public Slider {
public:
    void SetVisibleShare(float share);
};

}  // namespace Fernhollow::Engine
