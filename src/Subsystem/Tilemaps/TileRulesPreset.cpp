/*
 * Fills the table that maps the cells around a corner to sprites of the sheet. Each mask owns four
 * consecutive entries, written by the two SetSquareRule overloads.
 */
#include "Subsystem/Tilemaps/TileRulesPreset.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void TileRulesPreset::SetSquareRule(RuleTable& rule, int mask, Vec2Int a, Vec2Int b, Vec2Int c, Vec2Int d) {
    int entry = mask * Quarters;
    for (const Vec2Int& position : {a, b, c, d}) rule.at(entry++) = position;
}

void TileRulesPreset::SetSquareRule(RuleTable& rule, int mask, Vec2Int offset) {
    // Sheet rows count downwards, so the lower quarters take row + 1: offset (6, 0) gives (6, 1),
    // (7, 1), (7, 0), (6, 0).
    SetSquareRule(rule, mask, offset + Vec2Int(0, 1), offset + Vec2Int(1, 1), offset + Vec2Int(1, 0), offset);
}

void TileRulesPreset::CreateDonutRules() {
    // Mask 0 is not set below, so a corner with no cells around it keeps no tile.
    RuleTable rule(size_t{Masks} * Quarters, {-1, -1});
    // Outer corners
    SetSquareRule(rule, 1, {0, 0});
    SetSquareRule(rule, 2, {6, 0});
    SetSquareRule(rule, 4, {0, 6});
    SetSquareRule(rule, 8, {6, 6});
    // Straight edges
    SetSquareRule(rule, 3, {2, 0});
    SetSquareRule(rule, 5, {0, 2});
    SetSquareRule(rule, 10, {6, 2});
    SetSquareRule(rule, 12, {2, 6});
    // Inner corners
    SetSquareRule(rule, 7, {4, 4});
    SetSquareRule(rule, 11, {2, 4});
    SetSquareRule(rule, 13, {4, 2});
    SetSquareRule(rule, 14, {2, 2});
    // Two cells that touch at a corner, and the inside of the field
    SetSquareRule(rule, 6, {2, 5}, {3, 3}, {5, 2}, {4, 4});
    SetSquareRule(rule, 9, {4, 3}, {5, 5}, {3, 4}, {2, 2});
    // Each quarter comes from the inner corner block of mask 11, 7, 13 or 14, on the side away
    // from the unset cell.
    SetSquareRule(rule, 15, {2, 5}, {5, 5}, {5, 2}, {2, 2});
    rules[RuleType::Donut] = std::move(rule);
}

DESCRIBE(RuleType) {
    type.Value("Donut", RuleType::Donut);
}

DESCRIBE(TileRulesPreset) {
    type.Field("rules", &TileRulesPreset::rules);
}

}  // namespace Fernhollow
