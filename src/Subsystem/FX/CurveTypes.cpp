/*
 * Gives the reflection system a text name for every value of the seven curve enums, with one
 * description for each enum. The descriptions are independent of one another and hold no state.
 */
#include "Subsystem/FX/CurveTypes.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(ScaleCurveType) {
    using enum ScaleCurveType;
    // The header sets no numbers, so the values count up from 0 as declared there: Separate is 2,
    // and a value inserted before it would make it 3.
    type.Value("None", None).Value("Uniform", Uniform).Value("Separate", Separate);
}

DESCRIBE(PositionCurveType) {
    using enum PositionCurveType;
    type.Value("None", None)
        .Value("Static", Static)
        .Value("Linear", Linear)
        .Value("Quadratic", Quadratic)
        .Value("Cubic", Cubic);
}

DESCRIBE(PositionCurveMirrorType) {
    using enum PositionCurveMirrorType;
    type.Value("None", None).Value("MirrorX", MirrorX).Value("MirrorY", MirrorY).Value("MirrorBoth", MirrorBoth);
}

DESCRIBE(PositionCurveScaleType) {
    using enum PositionCurveScaleType;
    // AxisBoth is 3 and Distance 4 simply by their place in the declaration; the order of the
    // calls here does not affect them.
    type.Value("None", None)
        .Value("AxisX", AxisX)
        .Value("AxisY", AxisY)
        .Value("AxisBoth", AxisBoth)
        .Value("Distance", Distance);
}

DESCRIBE(PositionCurveAspectType) {
    using enum PositionCurveAspectType;
    type.Value("None", None).Value("HorizontalAspect", HorizontalAspect).Value("VerticalAspect", VerticalAspect);
}

DESCRIBE(ColorCurveType) {
    using enum ColorCurveType;
    type.Value("None", None).Value("Colors", Colors).Value("Gradient", Gradient);
}

DESCRIBE(RotationCurveType) {
    using enum RotationCurveType;
    type.Value("None", None)
        .Value("RotateX", RotateX)
        .Value("RotateY", RotateY)
        .Value("RotateZ", RotateZ)
        .Value("RotateWorld", RotateWorld);
}

}  // namespace Fernhollow
