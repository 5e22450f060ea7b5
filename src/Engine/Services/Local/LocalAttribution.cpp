#include "Engine/Services/Local/LocalAttribution.h"

#include "Engine/Services/Local/ServiceFiles.h"

namespace Fernhollow::Engine {

void LocalAttribution::Track(const AttributionEvent& event) {
    if (!_environment) return;
    std::vector<AnalyticsParameter> parameters{
        {"environment", _environment == AttributionEnvironment::Sandbox ? "sandbox" : "production"}};
    if (event.revenue) {
        parameters.push_back({"revenue", *event.revenue});
        parameters.push_back({"currency", event.currency});
        parameters.push_back({"transactionId", event.transactionId});
    }
    ServiceFiles::Append("attribution.jsonl", event.token, parameters);
}

}  // namespace Fernhollow::Engine
