/*
 * Watches the screen's aspect each frame and resets the canvas scaler when it changes.
 */
#include "Subsystem/UI/Fitting/AdoptCanvasWidth.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/System/Device.h"

namespace Fernhollow {

namespace {

float ScreenAspect() {
    const Vec2 screen(glm::max(Device::Current().ScreenSize(), 1));
    return screen.y / screen.x;
}

}  // namespace

void AdoptCanvasWidth::SnapshotScreenParameters() {
    _aspect = ScreenAspect();
}

void AdoptCanvasWidth::RefreshScaler() {
    // A 1080 by 2340 screen has an aspect of 2.17 and matches the width (0); 1920 by 1080 has 0.56
    // and matches the height (1).
    _scaler->SetMatchWidthOrHeight(_aspect < minAspect ? 1 : 0);
}

void AdoptCanvasWidth::WhenWoken() {
    AdoptCanvasWidth::Update();
}

void AdoptCanvasWidth::Update() {
    if (Approximately(ScreenAspect(), _aspect)) return;
    SnapshotScreenParameters();
    RefreshScaler();
}

DESCRIBE(AdoptCanvasWidth) {
    type.Field("_scaler", &AdoptCanvasWidth::_scaler).Field("minAspect", &AdoptCanvasWidth::minAspect);
}

DESCRIBE(Adopt) {}

}  // namespace Fernhollow
