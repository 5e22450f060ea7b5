/*
 * Loops a flight of ready-made images between two anchors: Construct looks up the drop and fly
 * profiles, and SetParams then binds the anchors and images and starts the loop.
 */
#include "Submodule/FXCollectBonus/FXResourceCollect.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Subsystem/FX/FXManager.h"

namespace Fernhollow {

void FXResourceCollect::Construct(FXManager& fxManager) {
    spawnAnimationProfile = fxManager.ProfileBySlot(AnimationSlots::FXCollectBonusDrop);
    collectAnimationProfile = fxManager.ProfileBySlot(AnimationSlots::FXCollectBonusFly);
}

void FXResourceCollect::SetParams(SceneObject& spawnTransform, SceneObject& targetTransform, Sprite* icon) {
    spawnAnchor = spawnTransform;
    targetAnchor = targetTransform;
    transforms.clear();
    for (const auto& image : spawnedImages) {
        image->SetSprite(icon);
        transforms.emplace_back(image->GetObject());
    }
    // SetParams may be called again, and without this stop the earlier loop would go on beside the
    // new one.
    _flights.Stop();
    _flights = Repeat();
}

DESCRIBE(FXResourceCollect) {
    type.Field("spawnedImages", &FXResourceCollect::spawnedImages);
}

}  // namespace Fernhollow
