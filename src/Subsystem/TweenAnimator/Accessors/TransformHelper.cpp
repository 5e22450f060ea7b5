/*
 * Builds the functions through which nodes read and write a scene object's placement. A switch on
 * the kind yields whole-vector accessors, and single-axis accessors are made from these by picking
 * or replacing one component. Rect kinds try the two-part properties first and then fall back to
 * the plain transform ones. An empty function means that the kind does not fit, and callers use
 * that as the signal to do nothing.
 */
#include "Subsystem/TweenAnimator/Accessors/TransformHelper.h"

#include <bit>

namespace Fernhollow::TransformHelper {
namespace {

/// The kinds come in groups of four bits: the whole property, then its x, y and z.
template <class Kind>
struct Axis {
    explicit Axis(Kind kind) {
        const auto bits = static_cast<unsigned>(kind);
        // A mask or zero keeps index -1 and an empty whole, so both accessors come out empty.
        if (!std::has_single_bit(bits)) return;
        // The place within the group of four gives the axis, and shifting back gives the whole.
        // RotationZ is 128, bit 7: 7 % 4 - 1 = 2, and 128 >> 3 = 16, which is Rotation. A whole
        // property gives index -1.
        index = std::countr_zero(bits) % 4 - 1;
        whole = static_cast<Kind>(bits >> (index + 1));
    }

    template <class Vector>
    FloatGetter Getter(std::function<Vector()> get) const {
        // The length check refuses a z on a two-part vector, where indexing would run past its
        // end.
        if (!get || index < 0 || index >= Vector::length()) return nullptr;
        return [get, index = index] { return get()[index]; };
    }

    template <class Vector>
    FloatSetter Setter(std::function<Vector()> get, std::function<void(Vector)> set) const {
        // Getter is called only as a test here, since it already covers a missing source and an
        // unusable index.
        if (!Getter(get)) return nullptr;
        return [get, set, index = index](float value) {
            // The vector is read again on every write, so the other axes keep what they hold at
            // that moment and two nodes can drive x and y of one object side by side.
            Vector vector = get();
            vector[index] = value;
            set(vector);
        };
    }

    Kind whole{};
    int index = -1;
};

}  // namespace

Vector3Getter GetTransformVectorGetter(TransformDataType kind, SceneObject& target, bool local) {
    switch (kind) {
        case TransformDataType::Position:
            return [&target, local] { return Vec3(local ? target.LocalPosition() : target.Position(), 0); };
        case TransformDataType::Rotation:
            return [&target, local] { return Vec3(0, 0, local ? target.Rotation() : target.WorldRotation()); };
        // Scale has no world form here, so `local` is ignored for it.
        case TransformDataType::Scale: return [&target] { return Vec3(target.Scale(), 1); };
        default: return nullptr;
    }
}

Vector3Setter GetTransformVectorSetter(TransformDataType kind, SceneObject& target, bool local) {
    switch (kind) {
        case TransformDataType::Position:
            return [&target, local](Vec3 to) { local ? target.SetLocalPosition(to) : target.SetPosition(to); };
        case TransformDataType::Rotation:
            return [&target, local](Vec3 to) {
                // The object stores its rotation relative to its parent, so a world angle has the
                // parent's taken off: a target of 90 under a parent at 30 is stored as 60. The
                // parent is looked up on each write, so a turning or replaced parent is allowed
                // for.
                target.SetRotation(local || !target.Parent() ? to.z : to.z - target.Parent()->WorldRotation());
            };
        case TransformDataType::Scale: return [&target](Vec3 to) { target.SetScale(Vec2(to)); };
        default: return nullptr;
    }
}

FloatGetter GetTransformFloatGetter(TransformDataType kind, SceneObject& target, bool local) {
    const Axis axis(kind);
    return axis.Getter(GetTransformVectorGetter(axis.whole, target, local));
}

FloatSetter GetTransformFloatSetter(TransformDataType kind, SceneObject& target, bool local) {
    const Axis axis(kind);
    return axis.Setter(GetTransformVectorGetter(axis.whole, target, local),
                       GetTransformVectorSetter(axis.whole, target, local));
}

Vector2Getter GetRectTransformVector2Getter(RectTransformDataType kind, SceneObject& target) {
    switch (kind) {
        case RectTransformDataType::RectSize: return [&target] { return target.SizeDelta(); };
        case RectTransformDataType::RectPivot: return [&target] { return target.Pivot(); };
        case RectTransformDataType::RectAnchorMin: return [&target] { return target.AnchorMin(); };
        case RectTransformDataType::RectAnchorMax: return [&target] { return target.AnchorMax(); };
        default: return nullptr;
    }
}

Vector2Setter GetRectTransformVector2Setter(RectTransformDataType kind, SceneObject& target) {
    using enum RectTransformDataType;
    switch (kind) {
        case RectSize: return [&target](Vec2 to) { target.SetSizeDelta(to); };
        case RectPivot: return [&target](Vec2 to) { target.SetPivot(to); };
        // Both anchors are set in one call, so the other one is passed back at its current value
        // to leave it unchanged.
        case RectAnchorMin: return [&target](Vec2 to) { target.SetAnchors(to, target.AnchorMax()); };
        case RectAnchorMax: return [&target](Vec2 to) { target.SetAnchors(target.AnchorMin(), to); };
        default: return nullptr;
    }
}

FloatGetter GetRectTransformFloatGetter(RectTransformDataType kind, SceneObject& target, bool local) {
    const Axis axis(kind);
    // For PositionX the whole is Position, which has no two-part getter, so this is empty and the
    // cast below takes over; the low bits mean the same in both enums. RectSizeX is answered here
    // and ignores `local`.
    if (FloatGetter getter = axis.Getter(GetRectTransformVector2Getter(axis.whole, target))) return getter;
    return GetTransformFloatGetter(static_cast<TransformDataType>(kind), target, local);
}

FloatSetter GetRectTransformFloatSetter(RectTransformDataType kind, SceneObject& target, bool local) {
    const Axis axis(kind);
    FloatSetter setter = axis.Setter(GetRectTransformVector2Getter(axis.whole, target),
                                     GetRectTransformVector2Setter(axis.whole, target));
    return setter ? setter : GetTransformFloatSetter(static_cast<TransformDataType>(kind), target, local);
}

}  // namespace Fernhollow::TransformHelper
