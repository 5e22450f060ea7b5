#pragma once

#include <functional>

#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {
class Button;
class CanvasGroup;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class AssetsManager;
class TweenAnimator;
class UIAnchor3D;
class UIHierarchy;
class UISettings;

enum class UIBubbleType {
    Examin = 1,
    QuestGiver = 2,
    Dialogue = 3,
    QuestBubble = 4,
    InterativeBubble = 5,
    LocationBuildingSpawn = 6,
    LocationBuildingRuinsUpgrade = 8,
    QuestTrigger = 9,
    LocationBuildingUpgradeAvailable = 10,
    LocationBuildingCrafterUpgrade = 11,
    LocationBuildingUpgradeComplete = 12,
    LocationBuildingCrafterIsEmpty = 13,
};

enum class UIBubbleGroupType {
    /// No group at all.
    Undefined = 0,
    Default = 1,
    LocationQuests = 2,
    LocationDialogues = 3,
    LocationInterative = 4,
    LocationBuilding = 5,
};

/// A small panel that follows a point of the world. One of the dialogue group also stays on the screen, and points at
/// its anchor with a pin.
class UIBubble : public Component {
public:
    void Construct(AssetsManager& assetsManager);

    virtual void Init(UIAnchor3D& anchor);
    virtual void Dispose();
    /// Without an outro it calls back at once.
    void PlayDestroyAnimation(const std::function<void()>& callback);
    void SetTransparency(bool active);

    Event<> OnClick;

    /// All three are optional.
    Weak<TweenAnimator> introTween;
    Weak<TweenAnimator> idleTween;
    Weak<TweenAnimator> outroTween;
    Weak<CanvasGroup> canvasGroup;
    float transparentAlpha = 0.5f;
    float transparentDefaultAlpha = 1;
    float transparentDuration = 0.5f;
    Weak<SceneObject> pin;
    /// Is put on the anchor, for the pin to aim at.
    Weak<SceneObject> rectTarget;
    /// Shares of the screen.
    float marginLeft = 0;
    float marginRight = 0;
    float marginTop = 0;
    float marginBottom = 0;
    bool allowZoom = true;
    Weak<Button> button;

    /// The manager sets these two.
    Weak<UIHierarchy> hierarchy;
    UIBubbleGroupType groupType = UIBubbleGroupType::Undefined;

private:
    void PlayIdle();
    void HandleRefresh();
    void SetRectPosition(Vec2 screenPoint);
    void AimPin(Vec2 worldPoint, float halfWidth);
    void FollowZoom(float zoom);

    Weak<UIAnchor3D> _anchor;
    Weak<UISettings> _settings;
};

}  // namespace Fernhollow
