/*
 * Encodes each animatable property as one bit and sorts the bits by the shape of value they take:
 * a whole colour, a three-part vector, a two-part vector or a single float. Nodes ask for the
 * shape first, then choose the matching accessor and stored values.
 */
#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Which property a node drives. Each is one bit; the plural names are masks that sort them and drive nothing.
enum class ColorDataType { Color = 1, ColorR = 2, ColorG = 4, ColorB = 8, ColorA = 16 };

// clang-format off
enum class TransformDataType {
    Position = 1,  PositionX = 2,  PositionY = 4,  PositionZ = 8,
    Rotation = 16, RotationX = 32, RotationY = 64, RotationZ = 128,
    Scale = 256,   ScaleX = 512,   ScaleY = 1024,  ScaleZ = 2048,
    // Sums of the bits above, 1 + 16 + 256 = 273 for the wholes, so a new property must be added
    // to its mask by hand.
    Vectors = 273, Floats = 3822,
};

enum class RectTransformDataType {
    Position = 1,  PositionX = 2,  PositionY = 4,  PositionZ = 8,
    Rotation = 16, RotationX = 32, RotationY = 64, RotationZ = 128,
    Scale = 256,   ScaleX = 512,   ScaleY = 1024,  ScaleZ = 2048,
    // Groups start every fourth bit, leaving 15, 19 and 23 free, because the accessors find the
    // axis from the bit position modulo 4. The values below this line equal those of
    // TransformDataType, which callers rely on when they cast.
    RectSize = 1 << 12,      RectSizeX = 1 << 13,      RectSizeY = 1 << 14,
    RectPivot = 1 << 16,     RectPivotX = 1 << 17,     RectPivotY = 1 << 18,
    RectAnchorMin = 1 << 20, RectAnchorMinX = 1 << 21, RectAnchorMinY = 1 << 22,
    RectAnchorMax = 1 << 24, RectAnchorMaxX = 1 << 25, RectAnchorMaxY = 1 << 26,
    Vectors3 = 273, Vectors2 = 17895424, Vectors1 = 107376366,
};
// clang-format on

namespace DataTypesExtensions {

template <class Kind>
bool IsWithin(Kind kind, Kind mask) {
    // True when no bit lies outside the mask: 16 is within 273, 32 is not. Zero passes every mask.
    return (static_cast<int>(kind) & ~static_cast<int>(mask)) == 0;
}

inline bool IsColor(ColorDataType kind) {
    return kind == ColorDataType::Color;
}
inline bool IsVector3(TransformDataType kind) {
    return IsWithin(kind, TransformDataType::Vectors);
}
inline bool IsVector1(TransformDataType kind) {
    return IsWithin(kind, TransformDataType::Floats);
}
inline bool IsVector3(RectTransformDataType kind) {
    return IsWithin(kind, RectTransformDataType::Vectors3);
}
inline bool IsVector2(RectTransformDataType kind) {
    return IsWithin(kind, RectTransformDataType::Vectors2);
}
inline bool IsVector1(RectTransformDataType kind) {
    return IsWithin(kind, RectTransformDataType::Vectors1);
}

}  // namespace DataTypesExtensions

}  // namespace Fernhollow
