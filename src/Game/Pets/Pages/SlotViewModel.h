#pragma once

#include <string>

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Injection/Factory.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

class CustomizationItem;
class IRoomCustomizationModel;
class PetViewModel;
class RoomCustomizationModelFactory;
class RoomsCustomizationsManager;
class Slot;

/// One page of the pets screen: a room, furnished as the player left it, and whoever lives there.
class SlotViewModel final : public IDisposable {
public:
    using Factory = Engine::Factory<SlotViewModel, Fernhollow::Slot&, Fernhollow::PetViewModel&>;

    SlotViewModel(Fernhollow::Slot& slot, Fernhollow::PetViewModel& petViewModel,
                  RoomsCustomizationsManager& customizations, RoomCustomizationModelFactory& roomFactory);

    Fernhollow::Slot& Slot() const { return *_slot; }
    Fernhollow::PetViewModel& PetViewModel() const { return *_petViewModel; }
    /// Null for a room that has no customization settings.
    IRoomCustomizationModel* RoomCustomizationModel() const { return _look; }
    void Dispose() override;

    Event<> OnChanged;

private:
    void InvokeChanged() { OnChanged(); }
    void BuildLook();
    void Furnish(const std::string& roomID, const MultiEnum& slotType, CustomizationItem* item);
    void HandleAutoEquipped(const std::string& roomID);
    void HandleLevelUped(Fernhollow::Slot& slot);

    Ref<Fernhollow::Slot> _slot;
    Ref<Fernhollow::PetViewModel> _petViewModel;
    RoomsCustomizationsManager& _customizations;
    RoomCustomizationModelFactory& _roomFactory;
    Ref<IRoomCustomizationModel> _look;
};

/// Makes the page of a room.
class ISlotViewModelFactory : public virtual Object {
public:
    virtual Ref<SlotViewModel> Create(Slot& room) = 0;
};

}  // namespace Fernhollow
