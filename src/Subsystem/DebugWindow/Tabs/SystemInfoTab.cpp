/*
 * Fills two columns, names and values, with facts about the machine and its memory. The facts are
 * written once at the start, while the memory labels are created empty, kept, and rewritten by
 * `UpdateEverySecond`. That update uses the kept labels without a check, so the base class is
 * started only once they exist.
 */
#include "Subsystem/DebugWindow/Tabs/SystemInfoTab.h"

#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Device.h"
#include "Engine/System/SystemInfo.h"

namespace Fernhollow {

std::string SystemInfoTab::BytesToHumanReadeble(int64_t bytes) {
    // Zero and negative amounts end here too, so below this line the magnitude is at least 1 and
    // the unit index cannot go under 0.
    if (bytes < 1024) return fmt::format("{0} {1}", bytes, "B");
    // The bit width less one is the whole part of the base-2 logarithm, and every ten bits make
    // one unit. For 1536 that is (11 - 1) / 10 = 1, and 1536 / 1024 gives "1.5 KB".
    const int magnitude = (std::bit_width(static_cast<uint64_t>(bytes)) - 1) / 10;
    const float value = std::ldexp(static_cast<float>(bytes), -10 * magnitude);
    // The unit is chosen before rounding, so 1048575 bytes read "1024 KB" and not "1 MB".
    return fmt::format("{:g} {}B", std::round(value * 100) / 100, "KMGTPEZY"[magnitude - 1]);
}

void SystemInfoTab::WhenStarted() {
    const SystemInfo system = SystemInfo::Read();
    const GraphicsInfo& graphics = PerRun<GraphicsInfo>();
    const Device& device = Device::Current();
    CreateInfo("Model", system.model);
    CreateInfo("CPU", system.processor);
    CreateInfo("CPUCores", std::to_string(system.cores));
    CreateInfo("RAM", std::to_string(system.memoryMegabytes) + " MB");
    CreateInfo("GPU", graphics.name);
    CreateInfo("GPUMemory", std::to_string(graphics.memoryMegabytes) + " MB");
    CreateInfo("MaxTexture", std::to_string(graphics.maxTextureSize));
    CreateInfo("GAPI", graphics.api);
    CreateInfo("OS", system.operatingSystem);
    CreateInfo("Resolution",
               fmt::format("{} x {} @ {}Hz", device.ScreenSize().x, device.ScreenSize().y, device.RefreshRate()));
    _totalAllocated = CreateInfo("TotalAlloc");
    _totalReserved = CreateInfo("TotalReserved");
    _totalUnusedReserved = CreateInfo("UnusedReserved");
    _scriptHeapSize = CreateInfo("HeapSize");
    _scriptUsedSize = CreateInfo("HeapUsed");
    _tempAllocator = CreateInfo("TempAllocator");
    BaseDebugTab::WhenStarted();
}

void SystemInfoTab::UpdateEverySecond() {
    const MemoryInfo memory = MemoryInfo::Read();
    _totalAllocated->SetText(BytesToHumanReadeble(memory.Allocated()));
    _totalReserved->SetText(BytesToHumanReadeble(memory.Reserved()));
    _totalUnusedReserved->SetText(BytesToHumanReadeble(memory.Reserved() - memory.Allocated()));
    _scriptHeapSize->SetText(BytesToHumanReadeble(memory.heap));
    _scriptUsedSize->SetText(BytesToHumanReadeble(memory.heapUsed));
    _tempAllocator->SetText(BytesToHumanReadeble(memory.cached));
}

Label& SystemInfoTab::CreateInfo(const std::string& name, const std::string& value) {
    // Name and value have different parents, so a row lines up only because each call adds exactly
    // one label to both.
    _debugWindow->CreateLabel(*GroupForNames).SetText(name);
    Label& label = _debugWindow->CreateLabel(*GroupForValues);
    label.SetText(value);
    return label;
}

DESCRIBE(SystemInfoTab) {
    type.Field("GroupForNames", &SystemInfoTab::GroupForNames).Field("GroupForValues", &SystemInfoTab::GroupForValues);
}

}  // namespace Fernhollow
