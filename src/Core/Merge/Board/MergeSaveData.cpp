/*
 * Describes the saved fields of boards, cells and items, and checks that a board's size fits its
 * cells.
 */
#include "Core/Merge/Board/MergeSaveData.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

bool BoardSave::IsUsable() const {
    // The product is taken in 64 bits, so huge sizes in a damaged save cannot overflow int. A 3 by
    // 4 board needs exactly 12 cells.
    return width > 0 && height > 0 && std::ssize(cells) == static_cast<int64_t>(width) * height;
}

DESCRIBE(ItemSave) {
    type.Field("itemData", &ItemSave::itemData).Field("covers", &ItemSave::covers);
}

DESCRIBE(CellSave) {
    type.Field("active", &CellSave::active).Field("item", &CellSave::item);
}

DESCRIBE(BoardSave) {
    type.Field("width", &BoardSave::width).Field("height", &BoardSave::height).Field("cells", &BoardSave::cells);
}

DESCRIBE(MergeSaveData, "Fernhollow.Core.Merge.Save.MergeSaveData") {
    type.Field("boards", &MergeSaveData::boards);
}

}  // namespace Fernhollow
