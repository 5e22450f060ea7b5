#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Fernhollow {

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

/// Shows one of several sprites on all of its images.
class SpriteSwitcher final : public Component {
public:
    /// Throws for an index that has no sprite.
    void SwitchTo(int index);

private:
    friend Description<SpriteSwitcher>;

    std::vector<Ref<Sprite>> _sprites;
    std::vector<Weak<Image>> _images;
};

}  // namespace Fernhollow
