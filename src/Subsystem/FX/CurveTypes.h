// The kinds of animation that an `AnimationProfile` chooses between.
#pragma once

#include <cstdint>

namespace Fernhollow {

enum class ScaleCurveType : int32_t { None, Uniform, Separate };

/// `Static` shifts the object within its parent; the others carry it to a point in the world.
enum class PositionCurveType : int32_t { None, Static, Linear, Quadratic, Cubic };

/// Flips a path's pivots for travel to the left or downwards.
enum class PositionCurveMirrorType : int32_t { None, MirrorX, MirrorY, MirrorBoth };

/// Makes a path's pivots shares of the distance travelled.
enum class PositionCurveScaleType : int32_t { None, AxisX, AxisY, AxisBoth, Distance };

/// Shears a path's pivots by the slope of the travel.
enum class PositionCurveAspectType : int32_t { None, HorizontalAspect, VerticalAspect };

enum class ColorCurveType : int32_t { None, Colors, Gradient };

/// The world is flat, so a turn about the x or y axis shows as foreshortening, like a spinning coin.
enum class RotationCurveType : int32_t { None, RotateX, RotateY, RotateZ, RotateWorld };

}  // namespace Fernhollow
