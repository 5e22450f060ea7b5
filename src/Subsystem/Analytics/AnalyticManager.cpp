/*
 * Spreads each event or purchase over the started providers that its targets name. The state is
 * one AnalyticState per run: Init fills it from the settings, and the overloads without targets
 * read their default from it. Both kinds of report end in DoActionWithTargetProvider, which does
 * the check for readiness and the matching.
 */
#include "Subsystem/Analytics/AnalyticManager.h"

#include <stdexcept>

#include "Engine/Object/Lists.h"
#include "Engine/Object/PerRun.h"
#include "Subsystem/Analytics/AnalyticSettings.h"

namespace Fernhollow {

namespace {

struct AnalyticState {
    Event<std::optional<AnalyticParams>&> getGeneralParams;
    Ref<AnalyticSettings> settings;
    std::vector<Ref<AnalyticProvider>> providers;
    AnalyticTargets defaultTargets;
    bool ready = false;
};

AnalyticState& State() {
    return PerRun<AnalyticState>();
}

void StartProviders(AnalyticState& state) {
    // Instance is asked for only once an asset is known to exist; otherwise settings stays null
    // and there are no providers.
    if (AssetLibrary::Current().LoadAll<AnalyticSettings>().empty()) return;
    state.settings = AnalyticSettings::Instance();
    for (const auto& entry : state.settings->analytics) {
        if (!entry->enabled) continue;
        const Ref<AnalyticProvider> provider = entry->CreateProvider();
        provider->Init();
        state.providers.push_back(provider);
    }
}

}  // namespace

void AnalyticManager::Init(const AnalyticTargets& targets) {
    AnalyticState& state = State();
    if (state.ready) return;
    state.defaultTargets = targets;
    StartProviders(state);
    // Set last, so a provider that reports from its own Init gets the exception.
    state.ready = true;
}

bool AnalyticManager::Ready() {
    return State().ready;
}

const AnalyticSettings* AnalyticManager::Settings() {
    return State().settings;
}

Event<std::optional<AnalyticParams>&>& AnalyticManager::GetGeneralParams() {
    return State().getGeneralParams;
}

void AnalyticManager::Event(const std::string& name, AnalyticParams& eventParams, const AnalyticTargets& targets) {
    // Stays empty unless a listener fills it, and then nothing is merged. If the caller has level
    // 3 and a listener answers level 4, 4 is sent.
    std::optional<AnalyticParams> general;
    GetGeneralParams()(general);
    if (general) {
        for (const auto& [key, value] : *general) eventParams[key] = value;
    }
    DoActionWithTargetProvider([&](AnalyticProvider& provider) { provider.Event(name, &eventParams); }, targets);
}

void AnalyticManager::Event(const std::string& name, AnalyticParams& eventParams) {
    Event(name, eventParams, State().defaultTargets);
}

void AnalyticManager::EventPurchase(const Product& product, const AnalyticTargets& targets) {
    DoActionWithTargetProvider([&](AnalyticProvider& provider) { provider.EventPurchase(product); }, targets);
}

void AnalyticManager::EventPurchase(const Product& product) {
    EventPurchase(product, State().defaultTargets);
}

void AnalyticManager::DoActionWithTargetProvider(const std::function<void(AnalyticProvider&)>& action,
                                                 const AnalyticTargets& targets) {
    if (!Ready()) throw std::logic_error("Analytic not initialized! Please call Analytic.Init before Analytic.Event!");
    // All anywhere in the list reaches every provider, a list with just Debug only those whose
    // target is Debug, and an empty list none.
    const bool toAll = Contains(targets, AnalyticTargetTypes::All);
    for (const auto& provider : State().providers) {
        if (toAll || Contains(targets, provider->Target())) action(*provider);
    }
}

}  // namespace Fernhollow
