#pragma once

#include "Core/Customizations/Models/Outfit.h"
#include "Core/Customizations/Models/RoomSlotModel.h"
#include "Engine/Object/Event.h"

namespace Fernhollow {

class ICustomizationSlotsModel;
class RoomCustomizationSettings;

/// A room with its furnishings, as a screen shows it.
class IRoomCustomizationModel : public virtual Object {
public:
    using Slots = OrderedMap<MultiEnum, Ref<IRoomSlotModel>>;

    Event<> OnChanged;

    virtual ICustomizationSlotsModel* CustomizationSlotsModel() const = 0;
    virtual const Slots& RoomSlots() const = 0;
    virtual const ReferencedAsset<SceneObject>& ViewModelTemplateRef() const = 0;
    virtual std::string ID() const = 0;
    /// Counts what is being tried out in place of what is equipped.
    virtual int Prestige() const = 0;
    /// With `fitting` the item is only tried out.
    virtual void SetSlotItem(const MultiEnum& slotID, CustomizationItem* item, bool fitting) = 0;
};

/// It does not follow the manager: its screen tells it what is put in.
class RoomCustomizationModel final : public IRoomCustomizationModel {
public:
    RoomCustomizationModel(Slot& room, const RoomCustomizationSettings& settings, const ItemsBySlot& equipped,
                           ICustomizationSlotsModel& slotsModel);

    ICustomizationSlotsModel* CustomizationSlotsModel() const override { return _slotsModel; }
    const Slots& RoomSlots() const override { return _slots; }
    const ReferencedAsset<SceneObject>& ViewModelTemplateRef() const override { return _templateRef; }
    std::string ID() const override { return _id; }
    int Prestige() const override { return _outfit.Prestige(); }
    void SetSlotItem(const MultiEnum& slotID, CustomizationItem* item, bool fitting) override;

private:
    std::string _id;
    ReferencedAsset<SceneObject> _templateRef;
    Ref<ICustomizationSlotsModel> _slotsModel;
    Slots _slots;
    Outfit _outfit;
};

}  // namespace Fernhollow
