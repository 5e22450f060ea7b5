/*
 * Fits a styled text into a box. Set reads the symbols, and Arrange then lets ChooseSize break
 * them at ever smaller sizes until they fit, before PlaceLines turns the lines into pens. The
 * preferred measures break the same paragraph anew, so the arranged results are kept apart from
 * its lines, in the pens, the line count and the size.
 */
#include "Engine/Text/Layout/TextBlock.h"

#include "Engine/Object/Lists.h"
#include "Engine/Text/Glyphs/Typeface.h"

namespace Fernhollow::Engine {
namespace {

/// Sizes are tried in steps, so that labels of about one size share their glyphs.
constexpr float ShrinkStep = 0.96f;
/// The part of a line's height that is air, which a tight box may do without.
constexpr float Air = 0.2f;
constexpr float Slack = 0.01f;

/// 0, a half or 1 for the first, second and third alignment.
float ShareOf(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& style) {
    _style = style;
    // The size is a divisor further on, so it must stay above zero.
    _style.fontSize = std::max(style.fontSize, 0.001f);
    _paragraph.Read(text, {.bold = style.bold, .tags = style.richText});
    _arrangedIn.reset();
}

float TextBlock::PreferredWidth() {
    _paragraph.BreakAt(Paragraph::Unlimited);
    return Symbols().empty() ? 0 : _paragraph.Width() * _style.fontSize + 2 * _style.outline;
}

float TextBlock::PreferredHeight(float width) {
    _paragraph.BreakAt(_style.wrap ? RoomIn(width, _style.fontSize) : Paragraph::Unlimited);
    return _paragraph.Height(_style.lineSpacing) * _style.fontSize;
}

void TextBlock::Arrange(const Rect& box) {
    if (std::exchange(_arrangedIn, box) == box) return;
    ChooseSize(box.Size());
    PlaceLines(box);
}

float TextBlock::RoomIn(float width, float fontSize) const {
    // The outline shrinks with the text, so its share is taken from the full size. At size 20 of
    // 40, a width of 100 and an outline of 2 leave 5 - 0.1 = 4.9.
    return width > 0 ? width / fontSize - 2 * _style.outline / _style.fontSize : Paragraph::Unlimited;
}

bool TextBlock::TrySize(float fontSize, Vec2 box) {
    const float room = RoomIn(box.x, fontSize);
    _fontSize = fontSize;
    _paragraph.BreakAt(_style.wrap ? room : Paragraph::Unlimited);
    const bool fitsHeight = box.y <= 0 || _paragraph.Height(_style.lineSpacing) - Air <= box.y / fontSize + Slack;
    return fitsHeight && _paragraph.Width() <= room + Slack && !_paragraph.SplitsAWord();
}

void TextBlock::ChooseSize(Vec2 box) {
    const float minimum = _style.minFontSize > 0 ? _style.minFontSize : _style.fontSize / 2;
    _fits = TrySize(_style.fontSize, box);
    // The last step lands exactly on the minimum, which ends the loop: 40 goes to 38.4, then
    // 36.864, and at the lowest to 20.
    while (!_fits && _style.shrink && _fontSize > minimum)
        _fits = TrySize(std::max(_fontSize * ShrinkStep, minimum), box);
}

void TextBlock::PlaceLines(const Rect& box) {
    const float inset = _style.outline * _fontSize / _style.fontSize;
    const auto startOf = [&](float width) {
        return Lerp(box.min.x + inset, box.max.x - inset - width * _fontSize, ShareOf(_style.align));
    };
    // An empty text counts as one line, so that its single pen stands where a first line would.
    const float height = std::max(_paragraph.Height(_style.lineSpacing), Typeface::LineHeight) * _fontSize;
    // With y up, the top runs from the box's upper edge down to one text height above its lower
    // edge.
    const float top = Lerp(box.max.y, box.min.y + height, ShareOf(_style.verticalAlign));

    _pens.clear();
    _lineCount = CountOf(_paragraph.Lines());
    Vec2 pen(startOf(0), top - Typeface::Baseline * _fontSize);
    for (const Paragraph::Line& line : _paragraph.Lines()) {
        pen.x = startOf(line.width);
        if (line.begin > 0) pen.y -= Typeface::LineHeight * _style.lineSpacing * _fontSize;
        for (int i = line.begin; i < line.end; ++i) {
            _pens.push_back(pen);
            pen.x += Symbols()[i].advance * _fontSize;
        }
    }
    _pens.push_back(pen);
}

}  // namespace Fernhollow::Engine
