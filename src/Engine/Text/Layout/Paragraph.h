#pragma once

#include <limits>
#include <span>

#include "Engine/Text/Layout/Markup.h"

namespace Fernhollow::Engine {

/// A text broken into lines. All of its measures are shares of the font size, so trying another size is only a
/// matter of breaking it at another width. It keeps its memory from one text to the next.
class Paragraph {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// The symbols from `begin` up to `end`. The spaces at which it was broken are not part of the width.
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
    };

    void Read(std::string_view text, MarkupOptions options) { ReadMarkup(text, options, _symbols); }
    /// Breaks after spaces and hyphens, and inside a word only when it is longer than a line.
    void BreakAt(float width);

    std::span<const Symbol> Symbols() const { return _symbols; }
    std::span<const Line> Lines() const { return _lines; }
    float Width() const;
    float Height(float lineSpacing) const;
    bool SplitsAWord() const { return _splitsAWord; }

private:
    Line TakeLine(int begin, float maxWidth);

    std::vector<Symbol> _symbols;
    std::vector<Line> _lines;
    bool _splitsAWord = false;
};

}  // namespace Fernhollow::Engine
