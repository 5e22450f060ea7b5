/*
 * Keeps a text and its style, and rebuilds what depends on them when it is asked for. Setters call
 * Invalidate, which marks the block stale; Block reads the text again on the next use, and
 * Arranged also fits it to the object's current rectangle. BuildMesh draws from that arrangement.
 * LateUpdate watches the size on the screen and settles the scale at which letters are rasterised.
 */
#include "Engine/Text/Label.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Text/TextMesh.h"
#include "Engine/Text/Utf8.h"

namespace Fernhollow::Engine {
namespace {

constexpr int FramesToSettle = 3;
/// A label smaller than this is waiting to pop up, not resting.
constexpr float SmallestLegiblePixels = 5;

}  // namespace

void Label::SetText(const std::string& text) {
    // Setting the same text again keeps the visible count and the character scales.
    if (_text == text) return;
    _text = text;
    _visibleCharacters = AllCharacters;
    _characterScales.clear();
    Invalidate();
}

std::string Label::PlainText() const {
    std::string plain;
    for (const Symbol& symbol : Block().Symbols()) {
        if (!symbol.sprite) plain += ToUtf8(symbol.letter.code);
    }
    return plain;
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange<TextStyle>(*this, style) != style) Invalidate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(fontSize, size) != size) Invalidate();
}

float Label::MeasureHeight(std::string_view text, float width) const {
    // A block of its own leaves the label's text and arrangement untouched.
    TextBlock block;
    block.Set(text, Style());
    return block.PreferredHeight(width);
}

Vec2 Label::CharacterPosition(int index) const {
    // There is one pen more than there are symbols, so the index may equal the count, even in an
    // empty text.
    return Arranged().Pens()[std::clamp(index, 0, CharacterCount())];
}

void Label::SetCharacterScale(int index, Vec2 scale) {
    if (!HasIndex(Block().Symbols(), index)) return;
    _characterScales.resize(CharacterCount(), Vec2(1));
    Change(_characterScales[index], scale);
}

Vec2 Label::CharacterScale(int index) const {
    return HasIndex(_characterScales, index) ? _characterScales[index] : Vec2(1);
}

void Label::BuildMesh(Mesh& mesh) {
    float pixelsPerUnit = PixelsPerUnit() * _restingScale.value_or(1);
    // In the world, where a unit may be a whole cell, a scale of one says nothing about the size on the screen.
    if (!_restingScale && !Canvas::RootOf(GetObject())) pixelsPerUnit = PixelsOnScreen();
    TextMesh{Arranged(), Style(), _letterColor, pixelsPerUnit, _visibleCharacters, _characterScales}.AddTo(mesh);
}

void Label::LateUpdate() {
    const float pixels = PixelsOnScreen();
    // The frame of a change counts as the first at rest: the counter goes to 0, then 1, 2 and 3,
    // and the scale is taken at 3. It then stays at 3, which ends the work until the size changes
    // again.
    if (!Approximately(std::exchange(_latestPixels, pixels), pixels)) _framesAtRest = 0;
    if (_framesAtRest == FramesToSettle || ++_framesAtRest < FramesToSettle) return;
    if (pixels * fontSize >= SmallestLegiblePixels) Change(_restingScale, pixels / PixelsPerUnit());
}

void Label::Invalidate() {
    // The block must be stale before listeners run, since one that asks for the preferred size
    // would otherwise get that of the old text.
    _isBlockStale = true;
    SetMeshDirty();
    if (IsActiveAndEnabled()) OnPreferredSizeChanged()(*this);
}

TextBlock& Label::Block() const {
    if (std::exchange(_isBlockStale, false)) _block.Set(_text, Style());
    return _block;
}

const TextBlock& Label::Arranged() const {
    Block().Arrange(GetObject().LocalRect());
    return _block;
}

float Label::PixelsOnScreen() const {
    return glm::length(GetObject().LocalToWorld().y) * Camera::Main().PixelsPerUnit();
}

DESCRIBE(TextAlign) {
    type.Value("Left", TextAlign::Left).Value("Center", TextAlign::Center).Value("Right", TextAlign::Right);
}

DESCRIBE(VerticalAlign) {
    type.Value("Top", VerticalAlign::Top).Value("Middle", VerticalAlign::Middle).Value("Bottom", VerticalAlign::Bottom);
}

DESCRIBE(Label) {
    // The style is a private base, so its members are described as the label's own.
    const auto style = [&]<class Data>(std::string_view name, Data TextStyle::* field) {
        // The cast from a member of the private base compiles here because the description is a
        // friend of the label.
        type.Field(name, static_cast<Data Label::*>(field));
    };
    type.Property("text", &Label::Text, &Label::SetText).Stored();
    type.Property("fontSize", &Label::FontSize, &Label::SetFontSize).Stored();
    style("bold", &TextStyle::bold);
    style("richText", &TextStyle::richText);
    style("align", &TextStyle::align);
    style("verticalAlign", &TextStyle::verticalAlign);
    style("lineSpacing", &TextStyle::lineSpacing);
    style("wrap", &TextStyle::wrap);
    style("shrink", &TextStyle::shrink);
    style("minFontSize", &TextStyle::minFontSize);
    style("outline", &TextStyle::outline);
    style("outlineColor", &TextStyle::outlineColor);
    style("shadow", &TextStyle::shadow);
    style("shadowColor", &TextStyle::shadowColor);
}

}  // namespace Fernhollow::Engine
