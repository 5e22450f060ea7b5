#pragma once

#include "Submodule/MergeView/Items/MergeItemView.h"

namespace Fernhollow {

namespace Engine {
class Canvas;
class Image;
}  // namespace Engine
class MergeItemSpawnerCumulativeBehaviour;

/// An item drawn as part of the interface. While it flies or bounces, a canvas of its own lifts it above its
/// neighbours.
class MergeItemImageView : public MergeItemView {
public:
    void OnFree() override;

    void SetModel(EntityInstance& item) override;
    void SetViewActive(bool active) override;
    void SetFlyOver(bool fly) override;
    void StartAnimation() override;
    void EndAnimation() override;

protected:
    Weak<Image> _image;

private:
    friend Description<MergeItemImageView>;

    void RefreshCanvas();

    Weak<SceneObject> _marksHolder;
    std::string _dragLayer;
    int _dragOrder = 0;
    Weak<Canvas> _canvas;
    bool _fly = false;
};

/// The game's own item view: a generator that grows its items shows how far it has come, and no item is crowned.
class BrambleMergeItemImageView final : public MergeItemImageView {
public:
    void OnFree() override;
    void SetModel(EntityInstance& item) override;

private:
    void ChangeMaxLevelMarker() override { SetMaxLevelMarker(false); }
    void UpdateIcon();

    Weak<MergeItemSpawnerCumulativeBehaviour> _cumulativeBeh;
};

}  // namespace Fernhollow
