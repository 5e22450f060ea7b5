#pragma once

#include "Engine/Widgets/Layout/LayoutComponent.h"

namespace Fernhollow::Engine {

enum class AspectMode { FitInParent, CoverParent, WidthControlsHeight, HeightControlsWidth };

/// Keeps its object in shape: a backdrop that covers any screen, a board as large as its place allows.
class AspectFitter final : public LayoutComponent {
public:
    /// Width over height; 0 takes the shape of the object's picture.
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { Change(_ratio, ratio); }
    void SetMode(AspectMode mode) { Change(_mode, mode); }

    void Fit(Axis axis) override;

private:
    friend Description<AspectFitter>;

    float EffectiveRatio() const;
    Vec2 FittedSize(float ratio) const;

    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 0;
};

}  // namespace Fernhollow::Engine
