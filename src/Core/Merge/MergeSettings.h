#pragma once

#include <vector>

#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Curve.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}
class BoardPreset;
class QuestElement;
class ResourceQuestElement;
class Timer;

/// The boards, and the prices that hold for all items.
class MergeSettings final : public ModuleSettings {
public:
    /// The price of skipping what is left of a wait: it falls from the full price to the minimum along the curve.
    /// 0 without a timer.
    int SkipPrice(const Timer* timer, int fullPrice) const;
    Ref<QuestElement> SkipPrice(const Timer* timer, const ResourceQuestElement& fullPrice) const;

    /// One of them must be named "main".
    std::vector<Ref<BoardPreset>> boardsPresets;
    Ref<QuestElement> defaultSellPrice;

    int SkipTimerMinPrice = 0;
    /// From the share of the wait that is left to the share of the price that is asked.
    Curve SkipTimerPriceCurve;

    /// The templates of the effects that point out a generator: one that costs energy, and one that is free.
    Ref<SceneObject> SpawnerFX;
    Ref<SceneObject> SpawnerFreeFX;
    float spawnerTipDelay = 10;

    /// The bank's pages. The bank lies above the board, which only hands them to its window.
    Ref<Asset> bankSupplyEnergyCategory;
    Ref<Asset> bankSupplyCurrencyCategory;
};

}  // namespace Fernhollow
