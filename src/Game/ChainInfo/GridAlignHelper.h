#pragma once

#include "Engine/Widgets/Layout/GridLayout.h"

namespace Fernhollow {

/// Aligns a grid by whether its cells fit in one row.
class GridAlignHelper final : public Component {
public:
    /// A negative count stands for the number of the grid's children.
    void Apply(GridLayout& grid, int count) const;

private:
    friend Description<GridAlignHelper>;

    LayoutAlignment _singleLineAlign = LayoutAlignment::UpperCenter;
    LayoutAlignment _multiLineAlign = LayoutAlignment::UpperLeft;
};

}  // namespace Fernhollow
