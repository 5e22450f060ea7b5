/*
 * Puts a sprite or a whole texture on the merge screen's backdrop and switches both images on or
 * off together. SetDependency hands the images in and they are held weakly, so each use first
 * checks that the image is there.
 */
#include "Core/Merge/MergeBackgroundManager.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow {

void MergeBackgroundManager::SetDependency(Image* backgroundImage, Image* backgroundImageRaw) {
    _backgroundImage = backgroundImage;
    _backgroundImageRaw = backgroundImageRaw;
}

void MergeBackgroundManager::Set(Sprite* picture) {
    if (_backgroundImage) _backgroundImage->SetSprite(picture);
}

void MergeBackgroundManager::Set(Texture& texture) {
    if (!_backgroundImageRaw) return;
    // The image takes a sprite, so the texture is wrapped in one whose rect spans it: 1024 by 512
    // gives 0, 0, 1024, 512.
    const auto whole = New<Sprite>();
    whole->texture = texture;
    whole->rect = {0, 0, texture.Size().x, texture.Size().y};
    whole->size = texture.Size();
    _backgroundImageRaw->SetSprite(whole);
}

void MergeBackgroundManager::SetVisible(bool visible) {
    if (_backgroundImage) _backgroundImage->GetObject().SetActive(visible);
    if (_backgroundImageRaw) _backgroundImageRaw->GetObject().SetActive(visible);
}

DESCRIBE(MergeBackgroundManager) {}

}  // namespace Fernhollow
