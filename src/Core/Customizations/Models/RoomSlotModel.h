#pragma once

#include "Core/Customizations/Catalogue/SlotCustomizationSettings.h"

namespace Fernhollow {

class Slot;

/// What one slot of a room shows.
class IRoomSlotModel : public virtual Object {
public:
    /// Not set when there is nothing to show.
    virtual const ReferencedAsset<SceneObject>& ViewModelTemplateRef() const = 0;
    virtual void SetItem(RoomItemSettings* item) = 0;
};

/// Shows a lock, the item, or the empty place. It looks at the room's level only when it is given an item.
class RoomSlotModel final : public IRoomSlotModel {
public:
    RoomSlotModel(RoomSlotCustomizationSettings& settings, Slot& room);

    const ReferencedAsset<SceneObject>& ViewModelTemplateRef() const override { return _templateRef; }
    void SetItem(RoomItemSettings* item) override;

private:
    Ref<RoomSlotCustomizationSettings> _settings;
    Ref<Slot> _room;
    ReferencedAsset<SceneObject> _templateRef;
};

}  // namespace Fernhollow
