#pragma once

#include <functional>

#include "Engine/Object/Event.h"
#include "Subsystem/Analytics/AnalyticProvider.h"
#include "Subsystem/Analytics/AnalyticTargetTypes.h"

namespace Fernhollow {

class AnalyticSettings;

/// The one door through which the game reports events and purchases. Every report throws until `Init` has run.
class AnalyticManager {
public:
    /// Starts the enabled providers. Only the first call counts; its targets become the default ones.
    static void Init(const AnalyticTargets& targets = {AnalyticTargetTypes::All});
    static bool Ready();
    /// Null before `Init`, and when the content has none.
    static const AnalyticSettings* Settings();

    /// Asks for the parameters that every event carries. Each listener answers in the argument, so the last one wins.
    static Engine::Event<std::optional<AnalyticParams>&>& GetGeneralParams();

    /// The general parameters are written into the caller's map, over any of the same name.
    static void Event(const std::string& name, AnalyticParams& eventParams, const AnalyticTargets& targets);
    static void Event(const std::string& name, AnalyticParams& eventParams);
    static void Event(const std::string& name, AnalyticParams&& eventParams = {}) { Event(name, eventParams); }

    static void EventPurchase(const Product& product, const AnalyticTargets& targets);
    static void EventPurchase(const Product& product);

    static void DoActionWithTargetProvider(const std::function<void(AnalyticProvider&)>& action,
                                           const AnalyticTargets& targets);
};

}  // namespace Fernhollow
