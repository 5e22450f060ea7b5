#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Object/OrderedMap.h"
#include "General/Entities/EntityInstance.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

/// An item with its covers, the top one first.
struct ItemSave {
    EntitySave itemData;
    std::vector<EntitySave> covers;
};

struct CellSave {
    bool active = false;
    std::optional<ItemSave> item;
};

struct BoardSave {
    /// False when the size and the cells do not fit together.
    bool IsUsable() const;

    int width = 0;
    int height = 0;
    /// Row by row from the bottom. Only a damaged save lacks one.
    std::vector<std::optional<CellSave>> cells;
};

/// Every board, by its id.
class MergeSaveData final : public SaveObject {
public:
    OrderedMap<std::string, BoardSave> boards;
};

}  // namespace Fernhollow
