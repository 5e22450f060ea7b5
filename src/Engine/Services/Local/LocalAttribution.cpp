#include "Engine/Services/Local/LocalAttribution.h"

#include "Engine/Services/Local/ServiceFiles.h"

namespace Fernhollow::Engine {

void LocalAttribution::Track(const AttributionEvent& event) {
    if (!_environment) return;
    _parameters.clear();
    _parameters.push_back({"environment", _environment == AttributionEnvironment::Sandbox ? "sandbox" : "production"});
    if (event.revenue) {
        _parameters.push_back({"revenue", *event.revenue});
        _parameters.push_back({"currency", event.currency});
        _parameters.push_back({"transactionId", event.transactionId});
    }
    ServiceFiles::Append(Journal, event.token, _parameters);
}

}  // namespace Fernhollow::Engine
