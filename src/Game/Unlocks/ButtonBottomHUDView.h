#pragma once

#include "Subsystem/MechanicNotifications/MechanicButtonView.h"

namespace Fernhollow::Engine {
class Image;
class Selectable;
class Sprite;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

/// A button of the bottom bar that shows a padlock until its feature opens.
class ButtonBottomHUDView final : public MechanicButtonView {
public:
    void SetLock(bool isLocked) override;

private:
    friend Description<ButtonBottomHUDView>;

    /// A plain button does as well.
    Weak<Selectable> toggle;
    Weak<Image> icon;
    Ref<Sprite> defaultView;
    Ref<Sprite> lockView;
};

}  // namespace Fernhollow
