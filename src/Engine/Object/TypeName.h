#pragma once

#include <string>
#include <typeinfo>

namespace Fernhollow::Engine {

/// A type's name as the source spells it, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Fernhollow::Engine
