/*
 * Gives each listed graphic the palette colour at one index. A bad index throws in `at`, before
 * the first graphic is painted.
 */
#include "Subsystem/UI/Widgets/ColorSwitcher.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphic.h"

namespace Fernhollow {

void ColorSwitcher::SwitchTo(int index) {
    for (const auto& graphic : _graphics) graphic->SetColor(_colors.at(index));
}

DESCRIBE(ColorSwitcher) {
    type.Field("_colors", &ColorSwitcher::_colors).Field("_graphics", &ColorSwitcher::_graphics);
}

}  // namespace Fernhollow
