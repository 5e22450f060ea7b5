/*
 * Shows the smoothed frame rate as a whole number on each update, coloured by its share of the
 * refresh rate read at the start.
 */
#include "Subsystem/DebugWindow/Widgets/FPSCounter.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Device.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow {

Color FPSCounter::ColorFor(int fps, int refreshRate) {
    // Whole-number products avoid a division. At 60 Hz, 55 is green, 54 is yellow and 30 is
    // already red.
    if (fps * 10 > refreshRate * 9) return {0, 1, 0, 1};
    if (fps * 2 > refreshRate) return {1, 0.9215686f, 0.0156863f, 1};
    return {1, 0, 0, 1};
}

void FPSCounter::WhenStarted() {
    _refreshRate = Device::Current().RefreshRate();
}

void FPSCounter::Update() {
    if (Time::SmoothDelta() <= 0) return;
    const int fps = RoundToInt(1 / Time::SmoothDelta());
    FpsCounter->SetText(std::to_string(fps));
    FpsCounter->SetColor(ColorFor(fps, _refreshRate));
}

DESCRIBE(FPSCounter) {
    type.Field("FpsCounter", &FPSCounter::FpsCounter);
}

}  // namespace Fernhollow
