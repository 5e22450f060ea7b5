/*
 * Picks a grid's alignment by comparing its number of cells with its constraint count: with a
 * constraint of 5, 5 cells take the single line alignment and 6 the multi line one.
 */
#include "Game/ChainInfo/GridAlignHelper.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void GridAlignHelper::Apply(GridLayout& grid, int count) const {
    if (count < 0) count = grid.GetObject().ChildCount();
    grid.SetChildAlignment(count > grid.ConstraintCount() ? _multiLineAlign : _singleLineAlign);
}

DESCRIBE(GridAlignHelper) {
    type.Field("_singleLineAlign", &GridAlignHelper::_singleLineAlign)
        .Field("_multiLineAlign", &GridAlignHelper::_multiLineAlign);
}

}  // namespace Fernhollow
