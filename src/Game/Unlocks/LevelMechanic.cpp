/*
 * Ties a feature to a player level: while it is closed, each level change rechecks the threshold,
 * and reaching it opens the feature and drops the listener. The view parts follow the stored
 * status, not the level.
 */
#include "Game/Unlocks/LevelMechanic.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Widgets/Controls/Button.h"
#include "General/GameResources/IPlayerLevelProvider.h"

namespace Fernhollow {

void LevelMechanic::Construct(IPlayerLevelProvider& playerLevelProvider) {
    _playerLevelProvider = playerLevelProvider;
}

void LevelMechanic::Subscribe() {
    if (!IsClosed()) return;
    // Listening starts before the check below, because an opening there calls Unsubscribe; the
    // other way round, the listener would stay behind.
    _playerLevelProvider->OnChange.Add(this, [this] { OpenIfReached(); });
    // The level may have been reached before this object was first shown.
    OpenIfReached();
}

void LevelMechanic::Unsubscribe() {
    if (_playerLevelProvider) _playerLevelProvider->OnChange.RemoveAll(this);
}

bool LevelMechanic::IsReached() const {
    return _playerLevelProvider->Get() >= _level;
}

void LevelMechanic::UpdateView() {
    const bool opened = IsOpened();
    if (_object) _object->SetActive(opened);
    if (_canvasGroup) _canvasGroup->SetAlpha(opened ? 1 : 0);
    if (_button) _button->SetInteractable(opened);
}

DESCRIBE(LevelMechanic) {
    type.Field("_mechanicID", &LevelMechanic::_mechanicID)
        .Field("_level", &LevelMechanic::_level)
        .Field("_object", &LevelMechanic::_object)
        .Field("_canvasGroup", &LevelMechanic::_canvasGroup)
        .Field("_button", &LevelMechanic::_button);
}

}  // namespace Fernhollow
