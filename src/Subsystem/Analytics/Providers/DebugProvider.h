/*
 * Declares the provider that logs reports and the settings entry that creates it.
 */
#pragma once

#include "Subsystem/Analytics/AnalyticSettings.h"
#include "Subsystem/Analytics/AnalyticTargetTypes.h"

namespace Fernhollow {

class DebugAnalyticSettings final : public AnalyticProviderSettings {
public:
    Ref<AnalyticProvider> CreateProvider() override;
};

/// Writes the reports to the log. A purchase's receipt is left out.
class DebugProvider final : public AnalyticProvider {
public:
    explicit DebugProvider(DebugAnalyticSettings& entry) : settings(entry) {}

    // Holds the entry for as long as the provider exists.
    const Ref<DebugAnalyticSettings> settings;

    const MultiEnum& Target() const override { return AnalyticTargetTypes::Debug; }
    void Init() override;
    void Event(const std::string& name, const AnalyticParams* parameters) override;
    void EventPurchase(const Product& product) override;

private:
    // Scratch text for Event, kept as a member so that its memory is reused; nothing in it
    // outlives a report.
    std::string _sb;
};

}  // namespace Fernhollow
