#include "Engine/Services/Local/LocalAnalytics.h"

#include "Engine/Services/Local/ServiceFiles.h"

namespace Fernhollow::Engine {

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (_collecting) ServiceFiles::Append("analytics.jsonl", name, parameters);
}

}  // namespace Fernhollow::Engine
