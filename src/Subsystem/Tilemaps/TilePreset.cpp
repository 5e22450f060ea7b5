/*
 * Brings the tiles into one table of columns and rows, from which rule entries are then looked up.
 * On loading, a sheet is first cut into `source`, in the same row by row order as tiles given
 * singly, so that Setup serves both.
 */
#include "Subsystem/Tilemaps/TilePreset.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Random.h"

namespace Fernhollow {

void TilePreset::WhenLoaded() {
    _currentRules = TileRulesPreset::Instance().rules.At(ruleType);
    if (sheet) CutSheet();
    Setup();
}

void TilePreset::CutSheet() {
    // Whole pixels only: a sheet 130 wide gives tiles of 16 and leaves the last 2 columns out.
    const int width = sheet->rect.width / SheetSize;
    const int height = sheet->rect.height / SheetSize;
    for (int i = 0; i < SheetSize * SheetSize; ++i) {
        const auto tile = source.emplace_back(New<Sprite>());
        tile->texture = sheet->texture;
        tile->size = sheet->size / static_cast<float>(SheetSize);
        tile->rect = {sheet->rect.x + i % SheetSize * width, sheet->rect.y + i / SheetSize * height, width, height};
    }
}

void TilePreset::Setup() {
    // Entry 10 goes to column 2, row 1. More than 64 entries make `at` throw.
    for (int i = 0; i < CountOf(source); ++i) Presets[i % SheetSize].at(i / SheetSize) = source[i];
    source.clear();
}

Sprite* TilePreset::GetRuleTile(int rule) const {
    const Vec2Int position = _currentRules.at(rule);
    return position.x < 0 ? nullptr : Presets.at(position.x).at(position.y).Get();
}

Sprite* TilePreset::GetRandomTile() const {
    const auto& column = Presets[Random::Cosmetic().Range(0, SheetSize)];
    return column[Random::Cosmetic().Range(0, SheetSize)];
}

DESCRIBE(TilePreset) {
    type.Field("sheet", &TilePreset::sheet)
        .Field("source", &TilePreset::source)
        .Field("ruleType", &TilePreset::ruleType);
}

}  // namespace Fernhollow
