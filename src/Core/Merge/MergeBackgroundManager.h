#pragma once

#include "Engine/Object/Ref.h"

namespace Fernhollow {

namespace Engine {
class Image;
class Sprite;
class Texture;
}  // namespace Engine

/// Shows and hides the backdrop of the merge screen. Either of its two images may be missing.
class MergeBackgroundManager final : public virtual Object {
public:
    void SetDependency(Image* backgroundImage, Image* backgroundImageRaw);

    void Set(Sprite* picture);
    /// Shows the whole texture in the raw image.
    void Set(Texture& texture);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

private:
    void SetVisible(bool visible);

    Weak<Image> _backgroundImage;
    Weak<Image> _backgroundImageRaw;
};

}  // namespace Fernhollow
