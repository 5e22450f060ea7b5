#pragma once

#include <string>
#include <string_view>

namespace Fernhollow::Engine {

/// Takes the first character off a text that is not empty. A byte that is not UTF-8 gives the replacement character.
char32_t TakeCharacter(std::string_view& text);

std::string ToUtf8(char32_t code);

}  // namespace Fernhollow::Engine
