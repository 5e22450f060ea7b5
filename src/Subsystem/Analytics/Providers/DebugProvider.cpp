/*
 * Writes each report to the log as one message, building an event's parameter list in a buffer
 * that the provider keeps.
 */
#include "Subsystem/Analytics/Providers/DebugProvider.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Services/Store/Product.h"

namespace Fernhollow {

Ref<AnalyticProvider> DebugAnalyticSettings::CreateProvider() {
    return New<DebugProvider>(*this);
}

void DebugProvider::Init() {
    constexpr size_t UsualLength = 256;
    _sb.reserve(UsualLength);
}

void DebugProvider::Event(const std::string& name, const AnalyticParams* parameters) {
    if (!parameters) {
        Log::Info("<color=green>DebugProvider.Event:</color> {0}", name);
        return;
    }
    // Clearing leaves the reserved memory in place for the next report.
    _sb.clear();
    for (const auto& [key, value] : *parameters) {
        // Each parameter gets an indented line: level with 3 gives "level: 3", and a missing value
        // leaves nothing after the colon.
        _sb.append("\t").append(key).append(": ").append(value.value_or("")).append("\n");
    }
    Log::Info("<color=green>DebugProvider.Event:</color> {0}\n{1}", name, _sb);
}

void DebugProvider::EventPurchase(const Product& product) {
    Log::Info("<color=green>DebugProvider.EventPurchase:</color> {0}\n\tMetadata: {1}", product.definition.id,
              Json::ToText(product.metadata));
}

DESCRIBE(DebugAnalyticSettings) {}

}  // namespace Fernhollow
