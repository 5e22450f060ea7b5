/*
 * Ties a private handler to a `BuyEnergyManager` on construction, so that the purchases it
 * announces are reported without further calls.
 */
#pragma once

#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class BuyEnergyManager;
class MultiEnum;
class Quest;

/// Reports the energy that players buy.
class EnergyAnalyticManager final : public FeatureAnalyticManager {
public:
    explicit EnergyAnalyticManager(BuyEnergyManager& buyEnergyManager);

private:
    void HandleEnergyBought(const MultiEnum& reason, Quest& exchange, int buyStep);
};

}  // namespace Fernhollow
