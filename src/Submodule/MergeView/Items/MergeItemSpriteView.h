#pragma once

#include "Submodule/MergeView/Items/MergeItemView.h"

namespace Fernhollow {

namespace Engine {
class SpriteRenderer;
}
class UICanvasLayer;

/// An item drawn as a sprite in the world, with its marks on a small canvas.
class MergeItemSpriteView final : public MergeItemView {
public:
    void OnLock() override { SetViewActive(true); }
    void OnFree() override;

    void SetModel(EntityInstance& item) override;
    void SetViewActive(bool active) override;
    void SetFlyOver(bool fly) override;
    int SortingOrder() const;

    Weak<SpriteRenderer> sprite;
    Weak<SceneObject> uiCanvas;
    Weak<UICanvasLayer> uiLayer;
    int normalOrder = 0;
    int flyOrder = 0;
};

}  // namespace Fernhollow
