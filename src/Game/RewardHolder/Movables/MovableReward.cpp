/*
 * Hides a reward's text while its icon sits under another parent, and can swap in a default icon
 * until `Restore`.
 */
#include "Game/RewardHolder/Movables/MovableReward.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

void MovableReward::MoveTo(SceneObject& newParent) {
    MovableObject::MoveTo(newParent);
    if (!_text) return;
    // Kept so that `Restore` does not show a text that was hidden before.
    _isTextActive = _text->GetObject().ActiveSelf();
    _text->GetObject().SetActive(false);
}

void MovableReward::Restore() {
    if (_text) _text->GetObject().SetActive(_isTextActive);
    if (_cachedIcon) _image->SetSprite(std::exchange(_cachedIcon, nullptr));
    MovableObject::Restore();
}

void MovableReward::SetDefaultIcon() {
    // Call this once per loan: a second call would cache the default icon in place of the real
    // one.
    _cachedIcon = _image->GetSprite();
    _image->SetSprite(_defaultIcon);
}

DESCRIBE(MovableReward) {
    type.Field("_image", &MovableReward::_image)
        .Field("_defaultIcon", &MovableReward::_defaultIcon)
        .Field("_text", &MovableReward::_text);
}

}  // namespace Fernhollow
