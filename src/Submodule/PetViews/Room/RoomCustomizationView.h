#pragma once

#include <vector>

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace Fernhollow {

class AsyncTemplateFactory;
class CustomizationSlotsView;
class IRoomCustomizationModel;
class RoomSlotView;
class TemplateMount;

/// The root of a room's template: puts into each slot what the model has there.
class RoomCustomizationView final : public Component {
public:
    void Construct(AsyncTemplateFactory& factory);

    void SetModel(IRoomCustomizationModel* model);
    void Clear();

private:
    friend Description<RoomCustomizationView>;

    void WhenDestroyed() override { Clear(); }

    void UpdateSlots();

    /// Optional.
    Weak<CustomizationSlotsView> _customizationSlotsView;
    std::vector<Weak<RoomSlotView>> _slots;

    OrderedMap<MultiEnum, Ref<TemplateMount>> _mounts;
    Ref<IRoomCustomizationModel> _roomCustomizationModel;
};

}  // namespace Fernhollow
