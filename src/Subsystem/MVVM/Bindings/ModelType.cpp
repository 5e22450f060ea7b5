/*
 * Converts between a model class and the name content uses for it.
 */
#include "Subsystem/MVVM/Bindings/ModelType.h"

#include <stdexcept>

#include "Architecture/Patterns/IModel.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

ModelType ModelType::Parse(const std::string& name) {
    // Tested before the lookup, so a binding that was left out reads as unset instead of throwing.
    if (name.empty()) return {};
    const Type* type = Type::Find(name);
    if (type && type->IsA(TypeOf<IModel>()) && !type->IsInterface()) return {type};
    throw std::invalid_argument("'" + name + "' does not name one class of model");
}

DESCRIBE(ModelType) {
    type.Text(&ModelType::ToString, &ModelType::Parse);
}

}  // namespace Fernhollow
