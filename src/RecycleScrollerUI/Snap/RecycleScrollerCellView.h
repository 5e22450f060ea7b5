#pragma once

#include "Engine/Scene/Component.h"
#include "RecycleScrollerUI/Snap/IRecycleScrollerSnapCellPool.h"

namespace Fernhollow {

/// The base of a row or page that is a plain component.
class RecycleScrollerCellView : public Component, public IRecycleScrollerSnapCellView {
public:
    SceneObject& RectTransform() const override { return GetObject(); }
    void SetModel(Object*) override {}
};

}  // namespace Fernhollow
