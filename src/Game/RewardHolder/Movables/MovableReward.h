#pragma once

#include "Game/RewardHolder/Movables/MovableObject.h"

namespace Fernhollow::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A reward's icon, which goes without its text while it is borrowed.
class MovableReward final : public MovableObject {
public:
    void MoveTo(SceneObject& newParent) override;
    void Restore() override;
    /// Until the next `Restore`.
    void SetDefaultIcon();

private:
    friend Description<MovableReward>;

    Weak<Image> _image;
    Ref<Sprite> _defaultIcon;
    /// Optional.
    Weak<Label> _text;
    bool _isTextActive = false;
    Ref<Sprite> _cachedIcon;
};

}  // namespace Fernhollow
