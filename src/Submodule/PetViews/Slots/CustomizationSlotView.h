#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/Event.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow::Engine {
class Button;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class CustomizationItemButtonBadge;

/// The button that opens the items of one slot of a pet or room.
class CustomizationSlotView : public Component {
public:
    Engine::Button& Button() const { return *_button; }
    const MultiEnum& SlotType() const { return _slotType; }
    void SetButtonActive(bool active);
    /// Has the badge watch this slot of the given pet or room.
    void InitBadge(const std::string& handlerID);

    Event<const MultiEnum&> OnClick;

private:
    friend Description<CustomizationSlotView>;

    void WhenEnabled() override;
    void WhenDisabled() override;

    MultiEnum _slotType;
    Weak<Engine::Button> _button;
    /// Optional.
    Weak<CustomizationItemButtonBadge> badge;
};

/// A room's slot, which also says where its furniture stands.
class RoomSlotView final : public CustomizationSlotView {
public:
    Weak<SceneObject> MountPoint;
};

}  // namespace Fernhollow
