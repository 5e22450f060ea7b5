#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Color.h"

namespace Fernhollow::Engine {
class Graphic;
}

namespace Fernhollow {

/// Paints some graphics in one colour of a palette.
class ColorSwitcher final : public Component {
public:
    /// Throws for an index outside the palette.
    void SwitchTo(int index);

private:
    friend Description<ColorSwitcher>;

    std::vector<Color> _colors;
    std::vector<Weak<Graphic>> _graphics;
};

}  // namespace Fernhollow
