/*
 * Forwards events and purchases to the app analytics service as lists of key and value pairs. Init
 * switches collection on whatever the device, while both report methods check the device first and
 * return silently when it is not mobile.
 */
#include "Subsystem/Analytics/Providers/FirebaseProvider.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Services/IAnalytics.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/Store/Product.h"
#include "Engine/System/Device.h"

namespace Fernhollow {

Ref<AnalyticProvider> FirebaseAnalyticSettings::CreateProvider() {
    return New<FirebaseProvider>(*this);
}

void FirebaseProvider::Init() {
    Services::Get<IAnalytics>().SetCollectionEnabled(true);
}

void FirebaseProvider::Event(const std::string& name, const AnalyticParams* parameters) {
    if (!Device::Current().IsMobile()) return;
    std::vector<AnalyticsParameter> texts;
    if (parameters) {
        // The pairs are built with plain text, so a missing value goes out as an empty one. Null
        // parameters still send the event, with an empty list.
        for (const auto& [key, value] : *parameters) texts.push_back({key, value.value_or("")});
    }
    Services::Get<IAnalytics>().LogEvent(name, texts);
}

void FirebaseProvider::EventPurchase(const Product& product) {
    if (!Device::Current().IsMobile()) return;
    // The price is the localized amount, so it can only be read together with the currency code.
    const std::vector<AnalyticsParameter> parameters{{"orderId", product.transactionId},
                                                     {"price", product.metadata.localizedPrice},
                                                     {"productId", product.definition.id},
                                                     {"currencyCode", product.metadata.isoCurrencyCode}};
    Services::Get<IAnalytics>().LogEvent(IAnalytics::PurchaseEvent, parameters);
}

DESCRIBE(FirebaseAnalyticSettings) {}

}  // namespace Fernhollow
