#pragma once

#include <optional>

#include "Engine/Async/Task.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "General/Tutorials/Activities/TutorialViewActivitySettings.h"
#include "General/Tutorials/Overlay/ITutorialViewController.h"

namespace Fernhollow {

namespace Engine {
class Button;
class CanvasGroup;
class Graphic;
}  // namespace Engine
class TutorialArrowView;
class TutorialAvatarTextTooltip;
class TutorialHoleView;
class TutorialTextTooltip;
class TweenAnimator;

/// The tutorial overlay: a fade with a hole, a hand, a speech bubble and a hint. It lets taps through, unless the
/// activity continues on any click.
class TutorialViewController final : public Component, public ITutorialViewController {
public:
    void Show(TutorialViewActivity& activity) override;
    void Show(TutorialViewActivity& activity, SceneObject& first, SceneObject* second = nullptr) override;
    void ShowStaticAndDynamicTargets(TutorialViewActivity& activity, SceneObject& staticTarget, SceneObject& first,
                                     SceneObject* second = nullptr) override;
    void RetargetDynamicTargets(SceneObject* first, SceneObject* second) override;
    void AddTemplatesToView(const std::vector<Ref<SceneObject>>& templates) override;
    /// The same, but just above the fade.
    void AddHolesToView(const std::vector<Ref<SceneObject>>& templates);
    void Hide() override;
    void OnClick() override;

    Weak<TweenAnimator> ShowAnimation;
    Weak<TweenAnimator> HideAnimation;
    Weak<SceneObject> Root;
    Weak<SceneObject> Fade;
    Weak<Engine::CanvasGroup> CanvasGroup;
    /// Catches every tap while it is a raycast target.
    Weak<Graphic> Selectable;
    Weak<Engine::Button> Button;
    Weak<TutorialHoleView> HoleView;
    Weak<TutorialArrowView> ArrowView;
    Weak<SceneObject> HelpText;
    Weak<TweenAnimator> HelpTextAnimation;
    float HelpTextShowDelay = 5;
    OrderedMap<TooltipPosition, Weak<SceneObject>> TooltipAnchors;
    Weak<TutorialTextTooltip> TextTooltip;
    Weak<TutorialAvatarTextTooltip> AvatarTextTooltip;
    Weak<SceneObject> TemplateMountRoot;
    Weak<SceneObject> HolesMountRoot;

private:
    void WhenWoken() override;

    void BeginShow(TutorialViewActivity& activity);
    void FinishShow();
    bool ShowsInstantly() const { return _settings->InstantShow || !ShowAnimation; }
    void AwaitAnyClick();
    Routine ShowHelpTextLater();
    SceneObject& ShownTooltip() const;
    void HideHelpText();
    void BringHelpTextHome();
    Routine ShowTooltip();
    void Mount(const std::vector<Ref<SceneObject>>& templates, SceneObject& parent);
    void Reset();

    /// Null from the hide on.
    Weak<TutorialViewActivity> _activity;
    Ref<const TutorialViewActivitySettings> _settings;
    std::vector<Weak<SceneObject>> _mounted;
    /// Where the help text lives while no bubble holds it.
    Weak<SceneObject> _helpTextHome;
    int _helpTextIndex = 0;
    /// In frame time, which no change of the device's clock can turn back.
    std::optional<float> _showTime;
};

}  // namespace Fernhollow
