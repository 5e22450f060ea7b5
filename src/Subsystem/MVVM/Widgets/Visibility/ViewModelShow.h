#pragma once

#include "Subsystem/MVVM/ViewModel.h"

namespace Fernhollow {

/// Shows an object while a `bool` is true. Any other value hides it, inverse or not.
class ViewModelShow : public ViewModel {
public:
    bool inverse = false;
    Weak<SceneObject> target;

    void Refresh() override;

protected:
    virtual bool ShouldShow() const { return GetValue().Is<bool>() && GetValue().To<bool>() != inverse; }
};

}  // namespace Fernhollow
