/*
 * Scales the target once, on waking, by the safe area's height over its width.
 */
#include "Subsystem/UI/Fitting/ScaleByAspect.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Device.h"

namespace Fernhollow {

void ScaleByAspect::WhenWoken() {
    const Rect safe = Device::Current().SafeArea();
    if (safe.IsEmpty()) return;
    // With aspects from 1.5 to 2 and scales from 1 to 0.8, an aspect of 1.75 lies halfway and
    // gives 0.9.
    _target->SetScale(Lerp(_minScale, _maxScale, InverseLerp(_minAspect, _maxAspect, safe.Height() / safe.Width())));
}

DESCRIBE(ScaleByAspect) {
    type.Field("_target", &ScaleByAspect::_target)
        .Field("_minScale", &ScaleByAspect::_minScale)
        .Field("_maxScale", &ScaleByAspect::_maxScale)
        .Field("_minAspect", &ScaleByAspect::_minAspect)
        .Field("_maxAspect", &ScaleByAspect::_maxAspect);
}

}  // namespace Fernhollow
