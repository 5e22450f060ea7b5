#pragma once

#include <vector>

#include "Engine/Services/IAnalytics.h"
#include "Engine/Services/IAttribution.h"

namespace Fernhollow::Engine {

/// Writes the events to attribution.jsonl. The application's token is not written anywhere.
class LocalAttribution final : public IAttribution {
public:
    void Start(const AttributionConfig& config) override { _environment = config.environment; }
    void Track(const AttributionEvent& event) override;

private:
    std::optional<AttributionEnvironment> _environment;
    /// Kept from one event to the next, with its capacity.
    std::vector<AnalyticsParameter> _parameters;
    /// A name too long to be built for each event without allocating.
    static inline const std::string Journal = "attribution.jsonl";
};

}  // namespace Fernhollow::Engine
