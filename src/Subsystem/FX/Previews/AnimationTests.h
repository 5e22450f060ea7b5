#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Subsystem/FX/AnimationProfile.h"

namespace Fernhollow {
namespace Engine {
class Image;
class SpriteRenderer;
class Trail;
}  // namespace Engine

/// Plays one profile over and over, for tuning it in a scene of its own.
class AnimationTests final : public Component {
public:
    /// Takes the two anchors and the object from the children that are named for them.
    void CheckBasic();

    float cooldown = 1;
    Weak<SceneObject> initial;
    Weak<Trail> trail;
    Weak<SceneObject> objTransform;
    Weak<SceneObject> target;
    std::optional<Vec2> startScale;
    std::optional<Vec2> endScale;
    Weak<SpriteRenderer> sprite;
    Weak<Image> image;
    Ref<AnimationProfile> profile;

private:
    void WhenStarted() override { Repeat(); }
    Routine Repeat();
};

}  // namespace Fernhollow
