#pragma once

#include "General/GameResources/GameResourceType.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class AssetsManager;

class CurrencyConversionsSettings final : public ModuleSettings {
public:
    /// Coins for a crystal.
    float HardToSoft = 5;
    /// Real money for a coin, a crystal and a point of energy.
    float SoftToReal = 0.006f;
    float HardToReal = 0.03f;
    float EnergyToReal = 0.01f;
};

/// Compares the currencies with each other and with real money.
class CurrencyConverts final : public virtual Object {
public:
    explicit CurrencyConverts(AssetsManager& assetsManager);

    /// 0, with an error logged, for a resource that has no rate.
    float ConvertToReal(GameResourceType currency, int amount) const;
    int ConvertHardToSoft(int amount) const;
    /// To the nearest crystal.
    int ConvertSoftToHard(int amount) const;
    float HardToSoft() const { return _settings.HardToSoft; }

private:
    const CurrencyConversionsSettings& _settings;
};

}  // namespace Fernhollow
