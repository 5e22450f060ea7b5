#pragma once

#include <vector>

#include "Engine/Reflection/Member.h"

namespace Fernhollow::ReflectionUtils {

enum class Fields { Stored, All };

/// The described variables of a type, private ones included, those of its bases first.
std::vector<const Member*> GetAllFields(const Type& type, Fields fields = Fields::All);

}  // namespace Fernhollow::ReflectionUtils
