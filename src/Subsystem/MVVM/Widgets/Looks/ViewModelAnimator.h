#pragma once

#include "Subsystem/MVVM/ViewModel.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

/// Plays an animation while a `bool` is true and stops it while it is false. One that was never built is left alone.
class ViewModelAnimator final : public ViewModel {
public:
    Weak<TweenAnimator> animator;
    bool inverse = false;

    void Refresh() override;
};

}  // namespace Fernhollow
