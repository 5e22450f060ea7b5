/*
 * Keeps each line's ends on two scene objects by working them out again after every bone update.
 */
#include "Game/Customizations/Editor/LinesViewController.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void LineView::Render() {
    // The points are turned into the renderer's own space, so the line still meets both objects
    // when the renderer is moved or scaled.
    const SceneObject& space = _lineRenderer->GetObject();
    _lineRenderer->SetPoints(
        {space.InverseTransformPoint(_firstPoint->Position()), space.InverseTransformPoint(_secondPoint->Position())});
}

void LinesViewController::WhenWoken() {
    // Without a skeleton nothing here triggers drawing, so the lines are left alone.
    if (!_skeletonDisplay) return;
    for (const auto& line : _lines) _skeletonDisplay->OnBonesUpdated.Add(line, &LineView::Render);
}

DESCRIBE(LineView) {
    type.Field("_firstPoint", &LineView::_firstPoint)
        .Field("_secondPoint", &LineView::_secondPoint)
        .Field("_lineRenderer", &LineView::_lineRenderer);
}

DESCRIBE(LinesViewController) {
    type.Field("_lines", &LinesViewController::_lines)
        .Field("_skeletonDisplay", &LinesViewController::_skeletonDisplay);
}

}  // namespace Fernhollow
