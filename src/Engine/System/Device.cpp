/*
 * Holds the run's current device, a plain `Device` until `Use` puts another in the slot, and turns
 * message boxes of the plain one into console warnings.
 */
#include "Engine/System/Device.h"

#include "Engine/Object/Console.h"
#include "Engine/Object/PerRun.h"

namespace Fernhollow::Engine {
namespace {

struct Slot {
    Ref<Device> device = New<Device>();
};

}  // namespace

Device& Device::Current() {
    return *PerRun<Slot>().device;
}

void Device::Use(Device& device) {
    PerRun<Slot>().device = device;
}

void Device::ShowMessageBox(const std::string& title, const std::string& text) {
    Console::Warning(title + ": " + text);
}

}  // namespace Fernhollow::Engine
