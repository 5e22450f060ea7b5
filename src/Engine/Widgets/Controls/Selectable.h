#pragma once

#include <optional>

#include "Engine/Async/Task.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Color.h"

namespace Fernhollow::Engine {

class Graphic;
class Label;
class Sprite;

/// The base of the controls: it squashes under a finger, bounces back, and looks the part when it cannot be used.
/// Disabling the component also makes it deaf, but leaves its look alone.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// The control's own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether it answers now: interactable, enabled, and allowed by the groups above it.
    bool IsUsable() const;
    bool IsPressed() const { return _fingers > 0; }

    /// What takes the tints: the graphic on its own object unless content names another.
    Graphic* TargetGraphic() const;
    Color NormalColor() const { return _normalColor; }
    Color DisabledColor() const { return _disabledColor; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// A control that is dragged or typed into passes 1, and keeps its size.
    explicit Selectable(float pressedScale = 1) : _pressedScale(pressedScale) {}

    void WhenEnabled() override { RefreshLook(); }
    void WhenDisabled() override;

private:
    friend Description<Selectable>;

    void RefreshLook();
    void SwapDisabledLook();
    Routine Spring();
    void SetSquash(float squash);

    bool _interactable = true;
    Weak<Graphic> _targetGraphic;
    Color _normalColor;
    Color _pressedColor{0.93f, 0.93f, 0.93f};
    Color _disabledColor{0.85f, 0.85f, 0.85f, 0.6f};
    float _pressedScale;

    /// While it is not interactable these two stand in for the image's sprite and the label's outline.
    Ref<Sprite> _disabledSprite;
    Weak<Label> _label;
    Color _disabledOutline;
    Ref<Sprite> _usualSprite;
    std::optional<Color> _usualOutline;

    int _fingers = 0;
    Routine _spring;
    float _squash = 1;
    Vec2 _restScale{1};
    Vec2 _squashedScale{1};
};

}  // namespace Fernhollow::Engine
