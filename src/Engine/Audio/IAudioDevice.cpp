/*
 * Holds the current device in one per-run reference, which Use replaces and Current reads.
 */
#include "Engine/Audio/IAudioDevice.h"

#include "Engine/Object/PerRun.h"

namespace Fernhollow::Engine {

IAudioDevice* IAudioDevice::Current() {
    return PerRun<Ref<IAudioDevice>>();
}

void IAudioDevice::Use(IAudioDevice* device) {
    PerRun<Ref<IAudioDevice>>() = device;
}

}  // namespace Fernhollow::Engine
