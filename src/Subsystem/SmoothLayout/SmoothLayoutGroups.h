// The row, column and grid whose children glide. They take the same fields as the engine's.
#pragma once

#include "Engine/Widgets/Layout/GridLayout.h"
#include "Engine/Widgets/Layout/LineLayout.h"
#include "Subsystem/SmoothLayout/SmoothLayoutGroup.h"

namespace Fernhollow {

/// Unlike the engine's rows and columns, these size and spread their children unless told otherwise.
class SmoothHorizontalOrVerticalLayoutGroup : public Smooth<LineLayout> {
protected:
    explicit SmoothHorizontalOrVerticalLayoutGroup(Axis mainAxis)
        : Smooth(mainAxis, {.control = true, .expand = true}) {}
};

class SmoothHorizontalLayoutGroup final : public SmoothHorizontalOrVerticalLayoutGroup {
public:
    SmoothHorizontalLayoutGroup() : SmoothHorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}

    void ForceUpdate() { SetDirty(); }
};

class SmoothVerticalLayoutGroup final : public SmoothHorizontalOrVerticalLayoutGroup {
public:
    SmoothVerticalLayoutGroup() : SmoothHorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

class SmoothGridLayoutGroup final : public Smooth<GridLayout> {};

}  // namespace Fernhollow
