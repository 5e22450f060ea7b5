#pragma once

#include <string>

namespace Fernhollow::Bake {

/// Turns every `href="pictogram:X"` into an embedded picture of X, because librsvg draws colour glyphs black.
std::string EmbedPictograms(std::string svg);

}  // namespace Fernhollow::Bake
