#pragma once

#include "Engine/Object/Event.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
class Button;
class Image;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class EntityInstance;

/// The least of item panels: an icon, and two optional buttons whose meaning is left to its owner.
class ItemInfoPanel final : public Component {
public:
    void Show(const EntityInstance& entity);
    void Hide() { GetObject().SetActive(false); }

    Weak<Image> icon;
    Weak<Button> infoButton;
    Weak<Button> sellButton;

    Event<> OnClickInfo;
    Event<> OnClickSell;

private:
    void WhenWoken() override;
};

}  // namespace Fernhollow
