#pragma once

#include "Engine/Scene/Component.h"
#include "General/GameResources/IGameResourceIconHolder.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow::Engine {
class Image;
}

namespace Fernhollow {

/// Shows the icon of a bound resource element. Any other value leaves it as it is.
class ResourceIconWidget : public Component, public IExternalMVVMWidget {
public:
    void Construct(IGameResourceIconHolder& holder) { iconHolder = holder; }
    void SetModel(const Value& value) override;

    Weak<Image> icon;
    Weak<IGameResourceIconHolder> iconHolder;
};

}  // namespace Fernhollow
