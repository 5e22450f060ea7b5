#pragma once

#include "Engine/Widgets/Layout/LayoutGroup.h"

namespace Fernhollow::Engine {

/// Children along an arc that is centred on the group, from left to right and `ItemSize` apart. They stay upright.
class CurvedLayout final : public LayoutGroup {
public:
    float ItemSize() const { return _itemSize; }
    void SetItemSize(float size) { Change(_itemSize, size); }
    /// Positive for an arch, negative for a bowl; 0 is a straight line.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    void Arrange(Axis axis) override;

private:
    friend Description<CurvedLayout>;

    LayoutSize MeasureChildren(Axis axis) override;
    /// From the middle of the arc, with y pointing down.
    Vec2 OffsetOf(int index) const;

    float _itemSize = 100;
    float _radius = 600;
};

}  // namespace Fernhollow::Engine
