#pragma once

#include <string>

#include "Engine/Reflection/Value.h"

namespace Fernhollow {

/// The format with the value in the place of {0}. Numbers take formats such as {0:.1f}; anything else goes in
/// as its text form. A format that does not fit is logged and shown as it is.
std::string FormatValue(const std::string& format, const Value& value);

}  // namespace Fernhollow
