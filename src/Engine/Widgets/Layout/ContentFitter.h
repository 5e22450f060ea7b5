#pragma once

#include "Engine/Widgets/Layout/LayoutComponent.h"

namespace Fernhollow::Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its object, around the pivot, to what its group, text or picture asks for.
class ContentFitter final : public LayoutComponent {
public:
    FitMode Mode(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }
    void SetMode(Axis axis, FitMode mode) { Change(axis == Axis::Horizontal ? _width : _height, mode); }

    void Fit(Axis axis) override;

private:
    friend Description<ContentFitter>;

    FitMode _width = FitMode::Unconstrained;
    FitMode _height = FitMode::Unconstrained;
};

}  // namespace Fernhollow::Engine
