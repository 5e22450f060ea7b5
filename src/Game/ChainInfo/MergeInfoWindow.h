#pragma once

#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

class MergeInfoWindowController;

/// Explains one item: its chain, what it makes and where it comes from. Its model is a board item or an item model.
class MergeInfoWindow final : public UIWindow {
public:
    void SetModel(IModel* model) override;
    void Show() override;

private:
    friend Description<MergeInfoWindow>;

    Weak<SceneObject> _layoutRebuildTransform;
    Weak<MergeInfoWindowController> _controller;
    Ref<IModel> _entity;
};

}  // namespace Fernhollow
