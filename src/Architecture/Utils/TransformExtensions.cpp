/*
 * Clears an object's children, and reads or sets its turn about an axis, of which only z has an
 * effect.
 */
#include "Architecture/Utils/TransformExtensions.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Architecture/Utils/HierarchyUtils.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void TransformExtensions::DestroyChilds(SceneObject& parent) {
    // The loop runs over a snapshot, since destroying a child can change the list of children
    // while it is walked.
    for (const auto& child : Snapshot(parent.Children())) HierarchyUtils::SafeDestroy(*child);
}

float TransformExtensions::GetAxis(const Transform& transform, Axis axis) {
    switch (axis) {
        case Axis::xAxis:
        case Axis::yAxis: return 0;
        // `fmod` keeps the sign, so a full turn is added before the second one: -90 becomes 270,
        // and 450 goes to 90, 450 and back to 90.
        case Axis::zAxis: return std::fmod(std::fmod(transform.Rotation(), 360.0f) + 360, 360.0f);
    }
    throw std::invalid_argument(fmt::format("Unknown axis: {0}", NameOf(axis)));
}

void TransformExtensions::SetAxis(Transform& transform, Axis axis, float degrees) {
    if (axis == Axis::zAxis) transform.SetRotation(degrees);
}

DESCRIBE(Axis) {
    type.Value("xAxis", Axis::xAxis).Value("yAxis", Axis::yAxis).Value("zAxis", Axis::zAxis);
}

}  // namespace Fernhollow
