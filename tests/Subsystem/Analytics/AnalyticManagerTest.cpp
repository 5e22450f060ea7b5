/*
 * Sends events and purchases through the static analytics manager and checks what each provider
 * passes on. The fixture replaces the analytics and attribution services: Firebase calls collect
 * in one list, Adjust calls in another, and the debug provider is read from the log. Starting
 * registers these services and the provider settings before Init. The tests then vary the targets,
 * the device and the parameters.
 */
#include "Engine/Services/IAnalytics.h"
#include "Engine/Services/IAttribution.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/Store/Product.h"
#include "Engine/System/Device.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "Subsystem/Analytics/Providers/AdjustProvider.h"
#include "Subsystem/Analytics/Providers/FirebaseProvider.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

namespace {

// Reporting a mobile device is what lets the Firebase provider send anything in these tests.
struct Phone final : Device {
    bool IsMobile() const override { return true; }
};

class Analytics : public ServicesTest, public IAnalytics, public IAttribution {
protected:
    void Start(bool debugEnabled = true) {
        Services::Use<IAnalytics>(*this);
        Services::Use<IAttribution>(*this);
        AddContent("settings/AnalyticSettings", std::string(R"(
analytics:
  - { __type: AdjustAnalyticSettings, enabled: true, AppToken: app, PurchaseEventToken: bought }
  - { __type: FirebaseAnalyticSettings, enabled: true }
  - { __type: DebugAnalyticSettings, enabled: )") + (debugEnabled ? "true }" : "false }"));
        AnalyticManager::Init();
    }

    bool Logged(const std::string& text) const {
        return std::ranges::any_of(Lines(), [&](const auto& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::pair<std::string, std::vector<AnalyticsParameter>>> counted;
    std::vector<AttributionEvent> tracked;

private:
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        counted.emplace_back(name, parameters);
    }
    // Shares its name with the helper above. A call with a bool or with no argument still picks
    // the helper.
    void Start(const AttributionConfig&) override {}
    void Track(const AttributionEvent& event) override { tracked.push_back(event); }
};

TEST_F(Analytics, RefusesReportsBeforeInitAndAcceptsThemWithoutSettings) {
    // Reporting before Init is a programming error and throws. Init without settings is allowed,
    // and an event then simply reaches nobody.
    EXPECT_THROW(AnalyticManager::Event("Early"), std::logic_error);
    EXPECT_THROW(AnalyticManager::EventPurchase({}), std::logic_error);
    AnalyticManager::Init();
    EXPECT_NO_THROW(AnalyticManager::Event("Unheard"));
}

TEST_F(Analytics, TargetsChooseTheProvidersAndASecondInitChangesNothing) {
    Device::Use(*New<Phone>());
    Start();
    // If this narrower Init took effect, the Default event below would no longer reach Adjust and
    // Firebase.
    AnalyticManager::Init({AnalyticTargetTypes::Debug});
    // A parameter without a value is still sent: it appears as an empty entry in the log and as
    // empty text in Firebase.
    AnalyticParams params{{"a", "1"}, {"b", std::nullopt}};
    AnalyticManager::Event("Two", params, {AnalyticTargetTypes::Debug, AnalyticTargetTypesAdjust::Adjust});
    AnalyticManager::Event("Nobody", params, {AnalyticTargetTypes::AppsFlyer});
    AnalyticManager::Event("Default", params);

    EXPECT_TRUE(Logged("<color=green>DebugProvider.Event:</color> Two\n\ta: 1\n\tb: \n"));
    EXPECT_FALSE(Logged("Nobody"));
    // Adjust gets Two by name and Default because no targets were given. Firebase wasn't among the
    // targets of Two, so it counts only Default.
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0].token, "Two");
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0].first, "Default");
    EXPECT_EQ(counted[0].second, (std::vector<AnalyticsParameter>{{"a", "1"}, {"b", ""}}));
}

TEST_F(Analytics, DisabledProvidersAndMobileOnlyOnesStaySilentOnADesktop) {
    // The debug provider is disabled and no phone is installed, so Firebase stays silent too.
    // Adjust doesn't depend on the device and still gets the event.
    Start(false);
    AnalyticManager::Event("Quiet");
    EXPECT_FALSE(Logged("Quiet"));
    EXPECT_TRUE(counted.empty());
    EXPECT_EQ(tracked.size(), 1u);
}

TEST_F(Analytics, GeneralParametersOverwriteThoseOfAMapSentBefore) {
    Start();
    int coins = 0;
    // Runs for each event and raises the number each time, so a stale value can be told from a
    // fresh one.
    AnalyticManager::GetGeneralParams().Add(
        this, [&](std::optional<AnalyticParams>& general) { general = {{"Soft", std::to_string(++coins)}}; });
    AnalyticParams params{{"own", "x"}};
    AnalyticManager::Event("First", params);
    // Sending the first event wrote Soft: 1 into this same map. The second must replace that entry
    // with 2, not keep the old value or fail on the existing key.
    AnalyticManager::Event("Second", params);
    EXPECT_TRUE(Logged("Second\n\town: x\n\tSoft: 2\n"));
}

TEST_F(Analytics, APurchaseCarriesItsRevenueAndNeverItsReceipt) {
    Device::Use(*New<Phone>());
    Start();
    AnalyticManager::EventPurchase({.definition = {.id = "pack"},
                                    .metadata = {.isoCurrencyCode = "EUR", .localizedPrice = 4.99},
                                    .transactionId = "t1",
                                    .receipt = "secret"});
    // A purchase goes to Adjust under the configured purchase token, whereas ordinary events use
    // their own name.
    EXPECT_EQ(tracked.at(0).token, "bought");
    EXPECT_EQ(tracked[0].revenue, 4.99);
    EXPECT_EQ(tracked[0].transactionId, "t1");
    // The price stays a number here, while the other values are text.
    EXPECT_EQ(counted.at(0).second,
              (std::vector<AnalyticsParameter>{
                  {"orderId", "t1"}, {"price", 4.99}, {"productId", "pack"}, {"currencyCode", "EUR"}}));
    EXPECT_TRUE(Logged("pack\n\tMetadata: {"));
    // The debug output includes the purchase metadata, so this makes sure the receipt isn't
    // printed along with it.
    EXPECT_FALSE(Logged("secret"));
}

}  // namespace

}  // namespace Fernhollow
