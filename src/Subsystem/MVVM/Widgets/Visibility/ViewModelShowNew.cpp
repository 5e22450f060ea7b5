/*
 * Replaces the rule for showing with a choice between the bound bool and the presence of a model.
 */
#include "Subsystem/MVVM/Widgets/Visibility/ViewModelShowNew.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

bool ViewModelShowNew::ShouldShow() const {
    // Only ModelNotNull looks at the model itself. Otherwise the base rule applies, including its
    // use of inverse.
    return _showBasedType == ShowBasedType::ModelNotNull ? Model() != nullptr : ViewModelShow::ShouldShow();
}

DESCRIBE(ShowBasedType) {
    type.Value("ModelBoolValue", ShowBasedType::ModelBoolValue).Value("ModelNotNull", ShowBasedType::ModelNotNull);
}

DESCRIBE(ViewModelShowNew) {
    type.Field("_showBasedType", &ViewModelShowNew::_showBasedType);
}

}  // namespace Fernhollow
