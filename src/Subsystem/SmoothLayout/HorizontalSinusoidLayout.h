#pragma once

#include "Engine/Widgets/Layout/LineLayout.h"

namespace Fernhollow {

/// A zig-zag row: the first child and every other one after it stand higher than the rest.
class HorizontalSinusoidLayout final : public RowLayout {
public:
    void Arrange(Axis axis) override;

    float VerticalOffset = 0;
};

}  // namespace Fernhollow
