#pragma once

#include <string>

#include "Engine/Reflection/Type.h"

namespace Fernhollow {

/// A class of model, which content gives by its name.
struct ModelType {
    const Type* type = nullptr;

    /// Throws unless the name is that of exactly one described class of model. The empty name gives no class.
    static ModelType Parse(const std::string& name);
    std::string ToString() const { return type ? type->FullName() : ""; }
};

}  // namespace Fernhollow
