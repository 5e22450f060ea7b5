/*
 * Packs drawings into a page by tracking how far down each column of cells is taken. Adding a
 * drawing only records its place; the pixels are copied in Compose, so the drawings must outlive
 * the page's use.
 */
#include "tools/bake/Art/AtlasPage.h"

#include <algorithm>

namespace Fernhollow::Bake {
namespace {

constexpr int MaxHeight = 4096;
constexpr int Margin = 4;

/// Drawings start on this grid, so that they start on a whole pixel in the half-size copy too.
constexpr int Cell = 4;

int CellsFor(int pixels) {
    // Rounds up with a margin on both sides: 10 pixels need 18, which takes 5 cells.
    return (pixels + 2 * Margin + Cell - 1) / Cell;
}

}  // namespace

AtlasPage::AtlasPage(int widest) : _skyline(std::max(UsualWidth / Cell, CellsFor(widest))) {}

bool AtlasPage::TryAdd(const Drawing& drawing) {
    const int columns = CellsFor(drawing.bitmap.width);
    const int height = CellsFor(drawing.bitmap.height) * Cell;
    int bestColumn = 0;
    int bestTop = MaxHeight;
    for (int column = 0; column + columns <= std::ssize(_skyline); ++column) {
        const int top = std::ranges::max(std::span(_skyline).subspan(column, columns));
        // On a tie the leftmost place wins.
        if (top >= bestTop) continue;
        bestTop = top;
        bestColumn = column;
    }
    // This also catches the case where no place was found, as bestTop is then still MaxHeight.
    if (bestTop + height > MaxHeight) return false;

    std::fill_n(_skyline.begin() + bestColumn, columns, bestTop + height);
    _placements.push_back({&drawing, bestColumn * Cell + Margin, bestTop + Margin});
    _usedWidth = std::max(_usedWidth, (bestColumn + columns) * Cell);
    _usedHeight = std::max(_usedHeight, bestTop + height);
    return true;
}

Bitmap AtlasPage::Compose() const {
    Bitmap page(_usedWidth, _usedHeight);
    for (const auto& [drawing, x, y] : _placements) page.Paste(drawing->bitmap, x, y, Margin);
    return page;
}

}  // namespace Fernhollow::Bake
