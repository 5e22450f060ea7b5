#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow::Engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// Counts what players do.
class IAnalytics : public virtual Object {
public:
    /// The name under which the service expects a store purchase.
    static constexpr const char* PurchaseEvent = "purchase";

    /// Events are dropped until collection is switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Fernhollow::Engine
