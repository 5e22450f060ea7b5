#pragma once

#include "Submodule/MergeView/Covers/MergeCoverView.h"

namespace Fernhollow {

namespace Engine {
class SpriteRenderer;
}
class UICanvasLayer;

/// A cover drawn as a sprite in the world.
class SpriteMergeCoverView final : public MergeCoverView {
public:
    void Init(EntityModel& coverModel) override;
    void SetVisible(bool visible) override;
    void SetFlyOver(bool fly) override;

    Weak<SpriteRenderer> icon;
    Weak<UICanvasLayer> uiLayer;
    int normalOrder = 0;
    int flyOrder = 0;
};

}  // namespace Fernhollow
