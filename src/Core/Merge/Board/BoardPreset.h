#pragma once

#include <vector>

#include "Engine/Object/Asset.h"
#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

class EntityModel;

/// What one cell holds when a board is new.
struct PresetCell {
    Ref<EntityModel> entity;
    std::vector<Ref<EntityModel>> covers;
    bool active = true;
};

/// A board as it starts. The asset's name is the board's id.
class BoardPreset final : public Asset {
public:
    /// What the board's cell at this position starts with. The board counts its rows from the bottom.
    const PresetCell& CellFor(Vec2Int position) const { return cells.at(size.y - 1 - position.y).at(position.x); }

    /// Replaces the cells with a grid of `size` empty ones.
    void Resize();
    void ActivateAllCell() { SetAllActive(true); }
    void DeactivateAllCells() { SetAllActive(false); }
    /// Swaps columns and rows.
    void Transpose();

    Vec2Int size{};
    /// The rows from the top, so that the content file looks like the board.
    std::vector<std::vector<PresetCell>> cells;

private:
    void SetAllActive(bool active);
};

}  // namespace Fernhollow
