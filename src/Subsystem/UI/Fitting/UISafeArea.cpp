/*
 * Fits a rectangle to the device's safe area by writing its anchors as fractions of the screen.
 * WhenWoken and Update both go through RecordScreen, so later frames refresh only after the
 * resolution or the safe area has changed.
 */
#include "Subsystem/UI/Fitting/UISafeArea.h"

#include <utility>

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Device.h"

namespace Fernhollow {

void UISafeArea::RefreshBounds() {
    const Vec2 screen(Device::Current().ScreenSize());
    if (screen.x <= 0 || screen.y <= 0) return;
    // On a screen of 1000 by 2000, a safe area from (0, 100) to (1000, 1900) gives anchors (0,
    // 0.05) and (1, 0.95).
    const Rect safe = Device::Current().SafeArea();
    if (std::min({safe.min.x, safe.min.y, safe.max.x, safe.max.y}) < 0) return;
    (rectTransform ? *rectTransform : GetObject()).SetAnchors(safe.min / screen, safe.max / screen);
}

void UISafeArea::WhenWoken() {
    // Recorded even without a refresh, so that the first Update does not take the starting screen
    // for a change.
    RecordScreen();
    if (refreshOnAwake) RefreshBounds();
}

void UISafeArea::Update() {
    if (RecordScreen()) RefreshBounds();
}

bool UISafeArea::RecordScreen() {
    // The exchange stores the new value and gives back the old one, so the return line compares
    // old with new.
    const Vec2Int resolution = std::exchange(_lastResolution, Device::Current().ScreenSize());
    const Rect safeArea = std::exchange(_lastSafeArea, Device::Current().SafeArea());
    return resolution != _lastResolution || safeArea != _lastSafeArea;
}

DESCRIBE(UISafeArea) {
    type.Field("rectTransform", &UISafeArea::rectTransform).Field("refreshOnAwake", &UISafeArea::refreshOnAwake);
}

}  // namespace Fernhollow
