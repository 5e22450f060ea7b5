#pragma once

#include <array>

#include "Engine/Render/Sprite.h"
#include "Subsystem/Tilemaps/TileRulesPreset.h"

namespace Fernhollow {

/// A sheet of eight by eight tiles, with the rules by which they are laid.
class TilePreset final : public Asset {
public:
    static constexpr int SheetSize = 8;

    void WhenLoaded() override;
    /// Moves `source` into `Presets`.
    void Setup();

    /// The tile of an entry of the rule table; null where that has none.
    Sprite* GetRuleTile(int rule) const;
    Sprite* GetRandomTile() const;

    /// Content gives the tiles as one picture, or else one by one, row by row from the top.
    Ref<Sprite> sheet;
    std::vector<Ref<Sprite>> source;
    RuleType ruleType = RuleType::Donut;
    /// Indexed [column][row].
    std::array<std::array<Ref<Sprite>, SheetSize>, SheetSize> Presets;

private:
    void CutSheet();

    RuleTable _currentRules;
};

}  // namespace Fernhollow
