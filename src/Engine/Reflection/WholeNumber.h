#pragma once

#include <optional>
#include <string_view>

namespace Fernhollow::Engine {

/// Reads a decimal integer with an optional sign and white space around it. Nothing for any other text.
std::optional<int> TryParseInt(std::string_view text);

}  // namespace Fernhollow::Engine
