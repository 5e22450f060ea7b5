#pragma once

#include "Subsystem/Analytics/AnalyticSettings.h"
#include "Subsystem/Analytics/AnalyticTargetTypes.h"

namespace Fernhollow {

struct AnalyticTargetTypesAdjust : AnalyticTargetTypes {
    static inline const MultiEnum Adjust{ENUM_NAME, "Adjust"};
};

class AdjustAnalyticSettings final : public AnalyticProviderSettings {
public:
    std::string AppToken;
    std::string PurchaseEventToken;

    Ref<AnalyticProvider> CreateProvider() override;
};

/// Reports to the attribution service, which takes an event's name as its token and has no use for parameters.
class AdjustProvider final : public AnalyticProvider {
public:
    explicit AdjustProvider(AdjustAnalyticSettings& entry) : settings(entry) {}

    const Ref<AdjustAnalyticSettings> settings;

    const MultiEnum& Target() const override { return AnalyticTargetTypesAdjust::Adjust; }
    void Init() override;
    void Event(const std::string& name, const AnalyticParams* parameters) override;
    void EventPurchase(const Product& product) override;
};

}  // namespace Fernhollow
