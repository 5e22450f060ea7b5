#pragma once

#include "Subsystem/Analytics/AnalyticSettings.h"
#include "Subsystem/Analytics/AnalyticTargetTypes.h"

namespace Fernhollow {

struct AnalyticTargetTypesFirebase : AnalyticTargetTypes {
    static inline const MultiEnum Firebase{ENUM_NAME, "Firebase"};
};

class FirebaseAnalyticSettings final : public AnalyticProviderSettings {
public:
    Ref<AnalyticProvider> CreateProvider() override;
};

/// Reports to the app analytics service. That serves phones and tablets only; elsewhere the reports are dropped.
class FirebaseProvider final : public AnalyticProvider {
public:
    explicit FirebaseProvider(FirebaseAnalyticSettings& entry) : settings(entry) {}

    const Ref<FirebaseAnalyticSettings> settings;

    const MultiEnum& Target() const override { return AnalyticTargetTypesFirebase::Firebase; }
    void Init() override;
    void Event(const std::string& name, const AnalyticParams* parameters) override;
    void EventPurchase(const Product& product) override;
};

}  // namespace Fernhollow
