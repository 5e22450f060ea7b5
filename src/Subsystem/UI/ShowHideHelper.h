#pragma once

#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow::Engine {
class SceneObject;
}

namespace Fernhollow {

class TweenAnimator;

enum class ShowHideStatus { Showed = 0, ShowInProgress = 1, Hided = 2, HideInProgress = 3 };

/// Shows and hides one object for a view, with or without animations. A change of mind finishes the running one first.
class ShowHideHelper final : public IDisposable {
public:
    ShowHideHelper(SceneObject& target, TweenAnimator* showAnimator, TweenAnimator* hideAnimator, bool showed,
                   bool disableTargetOnHide);

    void Show();
    void Hide();
    ShowHideStatus Status() const { return _status; }
    void Dispose() override;

private:
    bool IsShownOrShowing() const;
    void HandleShown() { _status = ShowHideStatus::Showed; }
    void HandleHidden();

    Weak<SceneObject> _target;
    Weak<TweenAnimator> _showAnimator;
    Weak<TweenAnimator> _hideAnimator;
    bool _disableTargetOnHide;
    ShowHideStatus _status = ShowHideStatus::Showed;
};

}  // namespace Fernhollow
