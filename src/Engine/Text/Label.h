#pragma once

#include <limits>
#include <string>

#include "Engine/Render/Graphic.h"
#include "Engine/Text/Layout/TextBlock.h"

namespace Fernhollow::Engine {

/// UTF-8 text in its object's rectangle, with the tags of `ReadMarkup`. Its colour is that of the letters; its alpha
/// also fades the outline, the shadow and the pictures. It lets taps through unless told otherwise.
class Label : public Graphic, private TextStyle {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    Label() { raycastTarget = false; }

    const std::string& Text() const { return _text; }
    /// Another text is shown whole and with every character at its own size.
    void SetText(const std::string& text);
    /// The text as the player reads it: without tags and pictures.
    std::string PlainText() const;

    const TextStyle& Style() const { return *this; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);

    /// The room that the text wants at its full size. These work on a template too.
    float PreferredWidth() override { return Block().PreferredWidth(); }
    float PreferredHeight(float width) override { return Block().PreferredHeight(width); }
    /// The height that another text would want in this label.
    float MeasureHeight(std::string_view text, float width) const;

    /// The size after shrinking, and whether even that sticks out of the rectangle.
    float ShownFontSize() const { return Arranged().FontSize(); }
    bool Overflows() const { return !Arranged().Fits(); }
    int LineCount() const { return Arranged().LineCount(); }

    /// Tags do not count, and a picture counts as one.
    int CharacterCount() const { return static_cast<int>(Block().Symbols().size()); }
    /// Where a character begins on its baseline, in the object's own space; past the last, where that one ends.
    Vec2 CharacterPosition(int index) const;

    /// Shows only the first characters, where they will be once all are shown.
    void SetVisibleCharacters(int count) { Change(_visibleCharacters, count); }
    int VisibleCharacters() const { return std::min(_visibleCharacters, CharacterCount()); }

    /// Scales one character about its centre without moving the others. An index outside the text is ignored.
    void SetCharacterScale(int index, Vec2 scale);
    void SetCharacterScale(int index, float scale) { SetCharacterScale(index, Vec2(scale)); }
    Vec2 CharacterScale(int index) const;

    Color MeshColor() const override { return Color().WithAlpha(Alpha()); }

private:
    friend Description<Label>;

    void BuildMesh(Mesh& mesh) override;
    void WhenColorChanged() override { Change(_letterColor, GetColor().WithAlpha(1)); }
    void LateUpdate() override;

    void Invalidate();
    TextBlock& Block() const;
    const TextBlock& Arranged() const;
    float PixelsOnScreen() const;

    std::string _text;
    Color _letterColor;
    int _visibleCharacters = AllCharacters;
    std::vector<Vec2> _characterScales;

    mutable TextBlock _block;
    mutable bool _isBlockStale = true;

    /// The label's scale within its canvas when it last stood still. Letters are rasterised for that one, and are
    /// only stretched while a tween runs.
    std::optional<float> _restingScale;
    float _latestPixels = 0;
    int _framesAtRest = 0;
};

}  // namespace Fernhollow::Engine
