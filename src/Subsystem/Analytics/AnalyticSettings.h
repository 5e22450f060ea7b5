#pragma once

#include <vector>

#include "Architecture/Patterns/SingletonAsset.h"
#include "Subsystem/Analytics/AnalyticProvider.h"

namespace Fernhollow {

/// One provider's entry in the settings.
class AnalyticProviderSettings : public virtual Object {
public:
    bool enabled = false;

    virtual Ref<AnalyticProvider> CreateProvider() = 0;
};

/// The providers, in the order in which they are called. It is needed before the settings catalogue is loaded, and so
/// stands outside it.
class AnalyticSettings final : public SingletonAsset<AnalyticSettings> {
public:
    std::vector<Ref<AnalyticProviderSettings>> analytics;
    /// What the attribution service calls the end of the tutorial.
    std::string TutorialCompleteEventToken;
};

}  // namespace Fernhollow
