/*
 * Turns reports into Track calls on the attribution service. Init must come first, as it starts
 * the service with the app token from the settings entry that the provider holds.
 */
#include "Subsystem/Analytics/Providers/AdjustProvider.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Services/IAttribution.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/Store/Product.h"
#include "Engine/System/Application.h"

namespace Fernhollow {

Ref<AnalyticProvider> AdjustAnalyticSettings::CreateProvider() {
    return New<AdjustProvider>(*this);
}

void AdjustProvider::Init() {
    using enum AttributionEnvironment;
    // The build type alone decides this, which keeps a debug build's reports apart from the
    // production ones.
    const AttributionEnvironment environment = Application::Current().IsDebugBuild ? Sandbox : Production;
    Services::Get<IAttribution>().Start({settings->AppToken, environment, AttributionLogLevel::Info});
}

void AdjustProvider::Event(const std::string& name, const AnalyticParams*) {
    // The name goes out unchanged, so callers must pass the service's token for the event.
    Services::Get<IAttribution>().Track({.token = name});
}

void AdjustProvider::EventPurchase(const Product& product) {
    // All purchases share one token; revenue, currency and transaction ID tell them apart.
    Services::Get<IAttribution>().Track({.token = settings->PurchaseEventToken,
                                         .revenue = product.metadata.localizedPrice,
                                         .currency = product.metadata.isoCurrencyCode,
                                         .transactionId = product.transactionId});
}

DESCRIBE(AdjustAnalyticSettings) {
    type.Field("AppToken", &AdjustAnalyticSettings::AppToken)
        .Field("PurchaseEventToken", &AdjustAnalyticSettings::PurchaseEventToken);
}

}  // namespace Fernhollow
