#pragma once

#include "Engine/System/Maths/Rect.h"
#include "Engine/Text/Layout/Paragraph.h"
#include "Engine/Text/TextStyle.h"

namespace Fernhollow::Engine {

/// A text in a style: how much room it wants, and where each symbol goes in the room that it gets. A box without a
/// width or a height does not limit the text on that axis.
class TextBlock {
public:
    void Set(std::string_view text, const TextStyle& style);

    float PreferredWidth();
    float PreferredHeight(float width);

    /// Wraps, shrinks and aligns, unless that has been done for this box. The rest tells the result.
    void Arrange(const Rect& box);

    float FontSize() const { return _fontSize; }
    bool Fits() const { return _fits; }
    std::span<const Symbol> Symbols() const { return _paragraph.Symbols(); }
    /// Where each symbol begins on its baseline, and then where the last one ends.
    std::span<const Vec2> Pens() const { return _pens; }
    int LineCount() const { return _lineCount; }

private:
    /// The width that is left for the letters inside their outline, as a share of the font size.
    float RoomIn(float width, float fontSize) const;
    bool TrySize(float fontSize, Vec2 box);
    void ChooseSize(Vec2 box);
    void PlaceLines(const Rect& box);

    TextStyle _style;
    Paragraph _paragraph;
    std::optional<Rect> _arrangedIn;
    std::vector<Vec2> _pens;
    float _fontSize = 0;
    int _lineCount = 0;
    bool _fits = true;
};

}  // namespace Fernhollow::Engine
