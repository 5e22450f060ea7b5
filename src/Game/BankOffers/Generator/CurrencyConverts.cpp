/*
 * Converts between crystals, coins and real money with rates read from the settings at each call.
 * Conversions between coins and crystals return whole numbers, those to real money a float.
 */
#include "Game/BankOffers/Generator/CurrencyConverts.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

CurrencyConverts::CurrencyConverts(AssetsManager& assetsManager)
    : _settings(assetsManager.RequireModuleSettings<CurrencyConversionsSettings>()) {}

float CurrencyConverts::ConvertToReal(GameResourceType currency, int amount) const {
    const auto count = static_cast<float>(amount);
    if (currency == GameResourceType::Crystals) return _settings.HardToReal * count;
    if (currency == GameResourceType::Coins) return _settings.SoftToReal * count;
    if (currency == GameResourceType::Energy) return _settings.EnergyToReal * count;
    Log::Error("Currency {0} haven't conversions!", currency);
    return 0;
}

int CurrencyConverts::ConvertHardToSoft(int amount) const {
    // The fraction is dropped: at 2.5 coins a crystal, 3 crystals give 7 coins.
    return TruncateToInt(HardToSoft() * static_cast<float>(amount));
}

int CurrencyConverts::ConvertSoftToHard(int amount) const {
    // Adding a half before the cut rounds an amount that isn't negative: at 5 coins a crystal, 12
    // coins make 2.9 and so 2, 13 make 3.1 and so 3. The rate must not be 0.
    return TruncateToInt(static_cast<float>(amount) / HardToSoft() + 0.5f);
}

DESCRIBE(CurrencyConversionsSettings, "Fernhollow.Game.BankOffers.CurrencyConversionsSettings") {
    using Rates = CurrencyConversionsSettings;
    type.Field("HardToSoft", &Rates::HardToSoft)
        .Field("SoftToReal", &Rates::SoftToReal)
        .Field("HardToReal", &Rates::HardToReal)
        .Field("EnergyToReal", &Rates::EnergyToReal);
}

DESCRIBE(CurrencyConverts) {}

}  // namespace Fernhollow
