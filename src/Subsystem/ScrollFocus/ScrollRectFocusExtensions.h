#pragma once

#include "Engine/Async/Task.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
class ScrollView;
}  // namespace Engine

/// Brings something in a scroll view to its middle, or as near as the content's ends allow.
/// The routines belong to the view, and end when it is switched off.
namespace ScrollRectFocusExtensions {

/// The normalised position that centres a point, which is measured from the content's lower left corner. An axis
/// that cannot scroll keeps its value.
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const SceneObject& item);

void FocusAtPoint(ScrollView& view, Vec2 focusPoint);
void FocusOnItem(ScrollView& view, const SceneObject& item);

Routine LerpToScrollPositionRoutine(ScrollView& view, Vec2 target, float totalTime);
Routine LerpToScrollPositionAndScaleRoutine(ScrollView& view, const SceneObject& item, float scale, float totalTime);
Routine FocusAtPointRoutine(ScrollView& view, Vec2 focusPoint, float time);
Routine FocusOnItemRoutine(ScrollView& view, const SceneObject& item, float time);
Routine FocusOnItemAndScaleRoutine(ScrollView& view, const SceneObject& item, float scale, float time);

}  // namespace ScrollRectFocusExtensions

}  // namespace Fernhollow
