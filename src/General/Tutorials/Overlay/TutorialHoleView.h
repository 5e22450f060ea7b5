#pragma once

#include "General/Tutorials/Overlay/TutorialPointerView.h"

namespace Fernhollow {

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

/// The opening in the overlay's fade, which cuts itself out around this object. The image is the opening's rim.
class TutorialHoleView final : public TutorialPointerView {
public:
    void ShowHoleIfNeed(const TutorialViewActivitySettings& settings, SceneObject& first, SceneObject* second);

    Weak<Image> HoleImage;
    Ref<Sprite> HoleDefaultSprite;

private:
    void CheckTargets() override;
    void Place();
};

}  // namespace Fernhollow
