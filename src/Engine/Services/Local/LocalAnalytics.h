#pragma once

#include "Engine/Services/IAnalytics.h"

namespace Fernhollow::Engine {

/// Writes the events to analytics.jsonl.
class LocalAnalytics final : public IAnalytics {
public:
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    bool _collecting = false;
};

}  // namespace Fernhollow::Engine
