/*
 * Funnels balance changes through `Write`, which stores the value, notifies through the virtual
 * `InvokeResourceChanged` and uses up one pending skip. Subclasses raise the skip counter before a
 * write that has to stay silent, and hook their own reactions into the notification.
 */
#include "General/GameResources/Logic/GameResourceLogic.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

void GameResourceLogic::SetAmount(int amount) {
    // An equal amount does not notify but still uses up a skip, whereas `Add(0)` never reaches
    // `Write` and leaves the counter alone.
    Write(amount, amount != _amount);
}

void GameResourceLogic::Add(int change) {
    if (change != 0) Write(SaturatingAdd(_amount, change), true);
}

void GameResourceLogic::Write(int amount, bool notify) {
    _amount = amount;
    if (notify && _countSkipChangeAmount <= 0) InvokeResourceChanged();
    DecreaseSkipAmount();
}

void GameResourceLogic::DecreaseSkipAmount() {
    // The floor at 0 stops ordinary writes from driving the counter negative, which would swallow
    // a later skip.
    _countSkipChangeAmount = std::max(0, _countSkipChangeAmount - 1);
}

int GameResourceLogic::SavedBalance(const ResourceSave& save) const {
    if (save.Balance() >= 0) return save.Balance();
    Log::Warning("The saved balance of {0} is {1}; it is read as 0", name, save.Balance());
    return 0;
}

DESCRIBE(ResourceSave, "Fernhollow.General.GameResources.ResourceSave") {}

DESCRIBE(GameResourceLogic) {
    type.Field("name", &GameResourceLogic::name)
        .Field("icon", &GameResourceLogic::icon)
        .Property("Amount", &GameResourceLogic::Amount, &GameResourceLogic::SetAmount)
        .Property("FreeCapacity", &GameResourceLogic::FreeCapacity);
}

}  // namespace Fernhollow
