#pragma once

#include <cstdint>

#include "Engine/System/Maths/Affine.h"
#include "Engine/System/Maths/Rect.h"

namespace Fernhollow::Engine {

/// Counts the changes to anything visible, so that a frame in which nothing changed need not be drawn again.
class SceneRevision {
public:
    static void Bump() { ++_count; }
    static uint64_t Current() { return _count; }

private:
    static inline uint64_t _count = 0;
};

/// Where a scene object is: a rectangle anchored in its parent's, scaled and turned about its pivot.
///
/// The anchors are shares of the parent's rectangle, (0, 0) being its bottom left. The size is the distance between
/// the anchors plus `SizeDelta`. The pivot is the object's own origin, and lies `AnchoredPosition` away from the
/// anchors. An object in the world simply has no size, so its anchored and local positions are the same.
class Transform {
public:
    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    Vec2 Pivot() const { return _placement.pivot; }
    Vec2 AnchoredPosition() const { return _placement.position; }
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    Vec2 Scale() const { return _placement.scale; }
    float Rotation() const { return _placement.rotation; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    void SetRotation(float degrees);

    Vec2 Size() const { return _size; }
    /// Changes `SizeDelta` so that the size comes out as given with the present anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchoredSpan()); }
    /// The rectangle around the pivot, in the object's own space.
    Rect LocalRect() const { return {-Pivot() * _size, (Vec2(1) - Pivot()) * _size}; }

    /// The corners' distances from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// The pivot's place in the parent's space.
    Vec2 LocalPosition() const { return AnchorPoint() + AnchoredPosition(); }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

    /// The pivot's place in the world, which the interface and the board share.
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    /// The upright box around the rectangle's four corners in the world.
    Rect WorldRect() const;

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    /// Takes over anchors, pivot, position, size, scale and rotation.
    void CopyPlacement(const Transform& other);

protected:
    ~Transform() = default;

    void SetParentTransform(const Transform* parent, bool keepWorldPlacement);
    void RefreshSize();
    virtual void WhenSizeChanged() = 0;

private:
    struct Placement {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 position{0};
        Vec2 sizeDelta{0};
        Vec2 scale{1};
        float rotation = 0;
    };

    Vec2 AnchoredSpan() const;
    Vec2 AnchorPoint() const;

    const Transform* _parentTransform = nullptr;
    Placement _placement;
    Vec2 _size{0};
};

}  // namespace Fernhollow::Engine
