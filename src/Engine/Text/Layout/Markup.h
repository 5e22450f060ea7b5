#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Color.h"
#include "Engine/Text/Glyphs/IGlyphRasterizer.h"

namespace Fernhollow::Engine {

class Sprite;

/// One character of a text, or a picture in the place of one.
struct Symbol {
    /// The height of a picture, as a share of the font size.
    static constexpr float SpriteHeight = 1.15f;

    bool IsSpace() const { return letter.code == ' '; }
    bool IsLineBreak() const { return letter.code == '\n'; }

    Letter letter;
    Ref<Sprite> sprite;
    /// In place of the label's own.
    std::optional<Color> color;
    /// How far the pen moves on, as a share of the font size.
    float advance = 0;
};

struct MarkupOptions {
    bool bold = false;
    /// With `false`, tags are shown as they stand.
    bool tags = true;
};

/// Replaces the symbols with those of a UTF-8 text. It knows `<b>`, `<color=#rrggbb>` (also with alpha, with short
/// digits, by name, or in quotes), their closing tags, `<br>` and `<sprite=icons/coin>`. Anything else is plain text.
void ReadMarkup(std::string_view text, MarkupOptions options, std::vector<Symbol>& symbols);

}  // namespace Fernhollow::Engine
