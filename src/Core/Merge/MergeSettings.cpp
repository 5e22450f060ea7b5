/*
 * Works out the price of skipping the rest of a wait and exposes the merge settings to reflection.
 * The overload for a resource element reuses the integer one and keeps the resource type.
 */
#include "Core/Merge/MergeSettings.h"

#include "Core/Merge/Board/BoardPreset.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

int MergeSettings::SkipPrice(const Timer* timer, int fullPrice) const {
    if (!timer) return 0;
    // Clamped, so that a curve that overshoots cannot push the price above the full one.
    const float share = Clamp01(SkipTimerPriceCurve.Evaluate(1 - timer->Progress()));
    // A full price of 100, a minimum of 10 and a share of 0.5 give 90 * 0.5 + 10 = 55.
    const float price =
        static_cast<float>(fullPrice - SkipTimerMinPrice) * share + static_cast<float>(SkipTimerMinPrice);
    // Fractions are dropped. The minimum also wins over a lower full price: 5 against 10 gives 10.
    return std::max(TruncateToInt(price), SkipTimerMinPrice);
}

Ref<QuestElement> MergeSettings::SkipPrice(const Timer* timer, const ResourceQuestElement& fullPrice) const {
    return New<ResourceQuestElement>(fullPrice.type, SkipPrice(timer, fullPrice.amount));
}

DESCRIBE(MergeSettings, "Fernhollow.Core.Merge.MergeSettings") {
    using Self = MergeSettings;
    type.Field("boardsPresets", &Self::boardsPresets)
        .Field("defaultSellPrice", &Self::defaultSellPrice)
        .Field("SkipTimerMinPrice", &Self::SkipTimerMinPrice)
        .Field("SkipTimerPriceCurve", &Self::SkipTimerPriceCurve)
        .Field("SpawnerFX", &Self::SpawnerFX)
        .Field("SpawnerFreeFX", &Self::SpawnerFreeFX)
        .Field("spawnerTipDelay", &Self::spawnerTipDelay)
        .Field("bankSupplyEnergyCategory", &Self::bankSupplyEnergyCategory)
        .Field("bankSupplyCurrencyCategory", &Self::bankSupplyCurrencyCategory);
}

}  // namespace Fernhollow
