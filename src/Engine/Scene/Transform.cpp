/*
 * Computes where a rectangle lies from its anchors, pivot, position, size, scale and rotation
 * within its parent. The size is cached in `_size` and passed down through `WhenSizeChanged`,
 * while world values are worked out afresh up the chain of parents. Setters write through
 * `Change`, which bumps the scene revision only for a real difference.
 */
#include "Engine/Scene/Transform.h"

namespace Fernhollow::Engine {
namespace {

template <class T>
bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    SceneRevision::Bump();
    return true;
}

}  // namespace

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(_placement.anchorMin, min);
    Change(_placement.anchorMax, max);
    // Both anchors are set before the size is refreshed, so no callback sees a size made from one
    // old and one new anchor.
    RefreshSize();
}

void Transform::SetPivot(Vec2 pivot) {
    // The rectangle moves around the origin, which to a mesh or a layout is a change of shape.
    if (Change(_placement.pivot, pivot)) WhenSizeChanged();
}

void Transform::SetAnchoredPosition(Vec2 position) {
    Change(_placement.position, position);
}

void Transform::SetSizeDelta(Vec2 sizeDelta) {
    if (Change(_placement.sizeDelta, sizeDelta)) RefreshSize();
}

void Transform::SetScale(Vec2 scale) {
    Change(_placement.scale, scale);
}

void Transform::SetRotation(float degrees) {
    Change(_placement.rotation, degrees);
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets from 10 to 110 with a pivot of 0.5 give the position 60 and a size delta of 100.
    SetAnchoredPosition(min + (max - min) * Pivot());
    SetSizeDelta(max - min);
}

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(_parentTransform ? _parentTransform->InverseTransformPoint(position) : position);
}

Vec2 Transform::WorldScale() const {
    return _parentTransform ? _parentTransform->WorldScale() * Scale() : Scale();
}

float Transform::WorldRotation() const {
    return _parentTransform ? _parentTransform->WorldRotation() + Rotation() : Rotation();
}

Rect Transform::WorldRect() const {
    const Affine toWorld = LocalToWorld();
    const Rect local = LocalRect();
    const Vec2 first = toWorld.Point(local.min);
    // Starts at a transformed corner and not at zero, which would pull the world's origin into the
    // box.
    Rect box{first, first};
    for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        box = box.Including(toWorld.Point(local.PointAt(corner)));
    }
    return box;
}

Affine Transform::LocalToParent() const {
    // An unrotated object gets the exact axis, with no rounding from the trigonometry.
    const Vec2 right = Rotation() == 0 ? Vec2(1, 0) : Rotated({1, 0}, Rotation());
    // The second axis is the first turned by a quarter: (0, 1) gives (-1, 0).
    return {right * Scale().x, Vec2(-right.y, right.x) * Scale().y, LocalPosition()};
}

Affine Transform::LocalToWorld() const {
    return _parentTransform ? _parentTransform->LocalToWorld() * LocalToParent() : LocalToParent();
}

void Transform::CopyPlacement(const Transform& other) {
    _placement = other._placement;
    _size = AnchoredSpan() + SizeDelta();
    SceneRevision::Bump();
    // Raised even for an equal size, since the pivot may have changed with the placement.
    WhenSizeChanged();
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPlacement) {
    SceneRevision::Bump();
    if (!keepWorldPlacement || !parent) {
        _parentTransform = parent;
        return RefreshSize();
    }

    // World values must be read before the parent is replaced, as they are computed through it.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = WorldRotation();
    _parentTransform = parent;
    // `_size` still holds the size under the old parent, because replacing the pointer does not
    // recompute it.
    SetSize(_size);
    SetPosition(position);
    SetRotation(rotation - parent->WorldRotation());
    // A world scale of 2 under a parent of 0.5 becomes a local 4. Under a parent flattened to zero
    // there is no such value, so the local scale stays.
    if (const Vec2 outer = parent->WorldScale(); outer.x != 0 && outer.y != 0) SetScale(scale / outer);
}

void Transform::RefreshSize() {
    // Children refresh from within this callback, so the change travels down until it meets a size
    // that stays the same.
    if (Change(_size, AnchoredSpan() + SizeDelta())) WhenSizeChanged();
}

Vec2 Transform::AnchoredSpan() const {
    // Anchors 0.25 and 0.75 in a parent 200 wide span 100; a size delta of -20 then gives a width
    // of 80.
    return _parentTransform ? _parentTransform->_size * (AnchorMax() - AnchorMin()) : Vec2(0);
}

Vec2 Transform::AnchorPoint() const {
    if (!_parentTransform) return Vec2(0);
    const Vec2 anchor = AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot();
    // Measured from the parent's pivot: anchor 0 in a parent 200 wide with pivot 0.5 lies at -100.
    return (anchor - _parentTransform->Pivot()) * _parentTransform->_size;
}

}  // namespace Fernhollow::Engine
