#pragma once

#include <vector>

#include "Architecture/Patterns/SingletonAsset.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

enum class RuleType { Donut = 0 };

/// Which sprites of a sheet go around a corner of the grid. Entry `mask * 4 + quarter` is a column and a row from the
/// sheet's top left, or a negative column for no tile. The quarters run anticlockwise from the lower left.
using RuleTable = std::vector<Vec2Int>;

/// The rule tables that tile presets choose from.
class TileRulesPreset final : public SingletonAsset<TileRulesPreset> {
public:
    static constexpr int Masks = 16;
    static constexpr int Quarters = 4;

    static void SetSquareRule(RuleTable& rule, int mask, Vec2Int a, Vec2Int b, Vec2Int c, Vec2Int d);
    /// From the block of four sprites that has this one at its upper left.
    static void SetSquareRule(RuleTable& rule, int mask, Vec2Int offset);

    /// Adds the table for a sheet that pictures a ring: a field of three by three cells with a hole in the middle.
    void CreateDonutRules();

    OrderedMap<RuleType, RuleTable> rules;
};

}  // namespace Fernhollow
