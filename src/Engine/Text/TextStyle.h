#pragma once

#include "Engine/System/Maths/Color.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow::Engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a label sets its text. Lengths are in the object's units; outline and shadow shrink with the text.
struct TextStyle {
    float fontSize = 40;
    /// With `false` the text has the medium weight, in which `<b>` shows.
    bool bold = true;
    bool richText = true;

    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wrap = true;
    /// Makes the text smaller until it fits, down to `minFontSize`. Beyond that it sticks out; it is never cut off.
    bool shrink = true;
    /// 0 stands for half the font size.
    float minFontSize = 0;

    float outline = 0;
    Color outlineColor{0.36f, 0.23f, 0.12f};
    /// The shadow's offset; there is none at zero.
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.3f};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Fernhollow::Engine
