/*
 * Saves and restores a plain balance and works out how full it is. Loading takes the saved amount
 * or falls back to startCount, then trims the result to the limit.
 */
#include "General/GameResources/Logic/AccumulatedResource.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

Ref<ResourceSave> AccumulatedResource::SaveTo() const {
    const auto save = New<Save>();
    save->amount = _amount;
    return save;
}

void AccumulatedResource::LoadFrom(const ResourceSave* save) {
    SetAmount(save ? SavedBalance(*save) : startCount);
    CheckAmountLimit();
}

float AccumulatedResource::ShareOf(int whole) const {
    // A whole of 0 counts as full, which avoids a division by zero; otherwise 5 of 10 gives 0.5,
    // and 15 of 10 is clamped to 1.
    return whole == 0 ? 1 : Clamp01(static_cast<float>(_amount) / static_cast<float>(whole));
}

void AccumulatedResource::CheckAmountLimit() {
    // A saved amount can exceed a maxCount that was lowered since: 120 against a limit of 100
    // becomes 100.
    if (maxCount > 0 && _amount > maxCount) SetAmount(maxCount);
}

DESCRIBE(AccumulatedResource::Save, "Fernhollow.General.GameResources.AccumulatedResource+Save") {
    type.Field("amount", &AccumulatedResource::Save::amount);
}

DESCRIBE(AccumulatedResource) {
    type.Field("startCount", &AccumulatedResource::startCount)
        .Field("maxCount", &AccumulatedResource::maxCount)
        .Property("fillProgress", &AccumulatedResource::fillProgress);
}

}  // namespace Fernhollow
