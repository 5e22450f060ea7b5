/*
 * Registers text names for the property enums so that reflection can refer to their values. Axis
 * names are derived by shifting bits, so they depend on the value layout in the header; the masks
 * are left unnamed.
 */
#include "Subsystem/TweenAnimator/Accessors/DataTypes.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

namespace {

/// Names a property and, in the bits above it, its axes.
template <class Kind>
void NameAxes(TypeBuilder<Kind>& type, const std::string& name, Kind whole, std::string_view axes) {
    type.Value(name, whole);
    int bit = static_cast<int>(whole);
    // Each letter takes the next bit up, in order: Rotation is 16, so "XYZ" names 32, 64 and 128.
    // An enum whose axes do not directly follow their whole would get wrong names.
    for (const char axis : axes) type.Value(name + axis, static_cast<Kind>(bit <<= 1));
}

template <class Kind>
void NameTransformKinds(TypeBuilder<Kind>& type) {
    NameAxes(type, "Position", Kind::Position, "XYZ");
    NameAxes(type, "Rotation", Kind::Rotation, "XYZ");
    NameAxes(type, "Scale", Kind::Scale, "XYZ");
}

}  // namespace

DESCRIBE(ColorDataType) {
    NameAxes(type, "Color", ColorDataType::Color, "RGBA");
}

DESCRIBE(TransformDataType) {
    NameTransformKinds(type);
}

DESCRIBE(RectTransformDataType) {
    NameTransformKinds(type);
    NameAxes(type, "RectSize", RectTransformDataType::RectSize, "XY");
    NameAxes(type, "RectPivot", RectTransformDataType::RectPivot, "XY");
    NameAxes(type, "RectAnchorMin", RectTransformDataType::RectAnchorMin, "XY");
    NameAxes(type, "RectAnchorMax", RectTransformDataType::RectAnchorMax, "XY");
}

}  // namespace Fernhollow
