/*
 * Sends a feature's parameters through one reused map, and on disposal leaves every event it
 * listened to.
 */
#include "Subsystem/Analytics/FeatureAnalyticManager.h"

#include <utility>

#include <fmt/format.h>

#include "Subsystem/Analytics/AnalyticManager.h"

namespace Fernhollow {

AnalyticValue::AnalyticValue(float value) : text(fmt::format("{}", value)) {}

void FeatureAnalyticManager::Dispose() {
    for (ListenerList* source : std::exchange(_sources, {})) source->RemoveAll(this);
}

void FeatureAnalyticManager::Send(const std::string& name, std::span<const Parameter> parameters) {
    // This also drops the general parameters that AnalyticManager wrote into the map last time.
    _dict.clear();
    for (const auto& [key, value] : parameters) _dict[key] = value.text;
    AnalyticManager::Event(name, _dict);
}

}  // namespace Fernhollow
