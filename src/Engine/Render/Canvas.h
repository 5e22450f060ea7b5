#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderModifier.h"

namespace Fernhollow::Engine {

/// The root of a tree of interface, or a part of one with a drawing order of its own.
///
/// A root canvas (one with no canvas above it) places, sizes and scales its object to fill the camera's view. A
/// nested one leaves its object alone, and takes its layer and order only when it overrides sorting.
class Canvas final : public RenderModifier {
public:
    /// The outermost canvas on or above the object whose own switch is on, whether its object is active or not.
    static Canvas* RootOf(const SceneObject& object);

    Canvas() = default;
    /// A canvas that only lifts its object to another place in the drawing order, and never moves it.
    Canvas(const std::string& sortingLayer, int sortingOrder);

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { Change(_overrideSorting, overrides); }
    /// One of `SortingLayers`.
    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(const std::string& name);
    int SortingOrder() const { return _depth.order; }
    void SetSortingOrder(int order) { Change(_depth.order, order); }

    /// Whether the graphics on this canvas can be hit. A canvas nested in it decides for itself.
    bool Raycasts() const { return _raycasts; }
    void SetRaycasts(bool raycasts) { Change(_raycasts, raycasts); }

    Vec2 ReferenceSize() const { return _referenceSize; }
    /// 0 keeps the reference width and 1 the reference height.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

    void Modify(RenderState& state) const override;

private:
    friend Description<Canvas>;

    void WhenEnabled() override { FillView(); }
    void LateUpdate() override { FillView(); }
    void FillView();

    std::string _sortingLayer = "Default";
    Depth _depth;
    bool _overrideSorting = false;
    bool _raycasts = true;
    bool _fillsView = true;
    bool _isRoot = false;
    Vec2 _referenceSize = ReferenceScreen;
    float _matchWidthOrHeight = 0;
};

}  // namespace Fernhollow::Engine
