/*
 * Breaks symbols into lines greedily. BreakAt starts each line where the last one ended, and
 * TakeLine walks on until the pen passes the limit, then falls back to the latest break it noted.
 * Width and Height describe the latest BreakAt.
 */
#include "Engine/Text/Layout/Paragraph.h"

#include "Engine/Object/Lists.h"
#include "Engine/Text/Glyphs/Typeface.h"

namespace Fernhollow::Engine {
namespace {

/// A text that was given exactly its preferred width must not wrap over a rounding error.
constexpr float Slack = 0.01f;

}  // namespace

void Paragraph::BreakAt(float width) {
    _lines.clear();
    _splitsAWord = false;
    for (int begin = 0; begin < CountOf(_symbols); begin = _lines.back().end) {
        _lines.push_back(TakeLine(begin, width + Slack));
    }
}

float Paragraph::Width() const {
    return _lines.empty() ? 0 : std::ranges::max(_lines, {}, &Line::width).width;
}

float Paragraph::Height(float lineSpacing) const {
    return _lines.empty() ? 0 : Typeface::LineHeight * (1 + lineSpacing * static_cast<float>(_lines.size() - 1));
}

Paragraph::Line Paragraph::TakeLine(int begin, float maxWidth) {
    Line line{begin, begin};
    std::optional<Line> lastBreak;
    float pen = 0;
    while (line.end < CountOf(_symbols)) {
        const Symbol& symbol = _symbols[line.end];
        if (symbol.IsLineBreak()) return {begin, line.end + 1, line.width};

        pen += symbol.advance;
        // The first symbol is taken even if it is too wide, so that BreakAt moves on.
        if (!symbol.IsSpace() && pen > maxWidth && line.end > begin) {
            _splitsAWord |= !lastBreak;
            return lastBreak.value_or(line);
        }
        const bool followsInk = line.end > begin && !_symbols[line.end - 1].IsSpace();
        ++line.end;
        if (!symbol.IsSpace()) line.width = pen;
        // With advances of 0.5 and a width of 1.2, "ab cd" notes a break after the space with
        // width 1; c reaches 2 and the line ends there.
        if (symbol.IsSpace() ? line.width > 0 : symbol.letter.code == '-' && followsInk) lastBreak = line;
    }
    return line;
}

}  // namespace Fernhollow::Engine
