#pragma once

#include "Subsystem/MVVM/Widgets/Visibility/ViewModelShow.h"

namespace Fernhollow {

enum class ShowBasedType { ModelBoolValue = 0, ModelNotNull = 1 };

/// Shows an object by a `bool`, or else whenever there is a model, in which case `inverse` is ignored.
class ViewModelShowNew final : public ViewModelShow {
private:
    friend Description<ViewModelShowNew>;

    bool ShouldShow() const override;

    ShowBasedType _showBasedType = ShowBasedType::ModelBoolValue;
};

}  // namespace Fernhollow
