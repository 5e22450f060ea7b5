#pragma once

#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}
class TutorialViewActivity;

/// The layer that tutorials draw on. It shows one activity at a time, as that activity's settings ask.
class ITutorialViewController : public virtual Object {
public:
    /// With no hole and no arrow.
    virtual void Show(TutorialViewActivity& activity) = 0;
    /// The hole spans both targets, and the arrow goes from the first to the second.
    virtual void Show(TutorialViewActivity& activity, SceneObject& first, SceneObject* second = nullptr) = 0;
    /// The hole is on the static target, and the arrow on the others.
    virtual void ShowStaticAndDynamicTargets(TutorialViewActivity& activity, SceneObject& staticTarget,
                                             SceneObject& first, SceneObject* second = nullptr) = 0;
    /// Moves only the arrow, and only when there is a first target.
    virtual void RetargetDynamicTargets(SceneObject* first, SceneObject* second) = 0;
    /// The copies last until the overlay is hidden or shown again.
    virtual void AddTemplatesToView(const std::vector<Ref<SceneObject>>& templates) = 0;
    virtual void Hide() = 0;
    /// Completes the activity, unless the click comes too soon.
    virtual void OnClick() = 0;

    Event<> OnShow;
    Event<> OnClickPerformed;
    Event<> OnHide;
};

}  // namespace Fernhollow
