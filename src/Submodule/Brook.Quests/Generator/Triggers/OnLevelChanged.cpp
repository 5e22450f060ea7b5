/*
 * Passes every change reported by the level provider on as a trigger, between Init and Dispose. It
 * applies no filter of its own, and Construct must come before either.
 */
#include "Submodule/Brook.Quests/Generator/Triggers/OnLevelChanged.h"

#include "Engine/Reflection/Describe.h"
#include "General/GameResources/IPlayerLevelProvider.h"

namespace Fernhollow {

void OnLevelChanged::Construct(IPlayerLevelProvider& playerLevelProvider) {
    _playerLevelProvider = playerLevelProvider;
}

void OnLevelChanged::Init() {
    _playerLevelProvider->OnChange.Add(this, &OnLevelChanged::HandleLevelChanged);
}

void OnLevelChanged::Dispose() {
    _playerLevelProvider->OnChange.Remove(this, &OnLevelChanged::HandleLevelChanged);
}

DESCRIBE(OnLevelChanged) {}

}  // namespace Fernhollow
