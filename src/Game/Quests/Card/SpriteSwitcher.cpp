/*
 * Sets one sprite, picked from a list by index, on a group of images.
 */
#include "Game/Quests/Card/SpriteSwitcher.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

void SpriteSwitcher::SwitchTo(int index) {
    // A bad index throws at the first image, before any of them has changed.
    for (const auto& image : _images) image->SetSprite(_sprites.at(index));
}

DESCRIBE(SpriteSwitcher) {
    type.Field("_sprites", &SpriteSwitcher::_sprites).Field("_images", &SpriteSwitcher::_images);
}

}  // namespace Fernhollow
