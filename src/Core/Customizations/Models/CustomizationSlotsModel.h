/*
 * Holds the state behind a row of slot buttons and passes selections on to listeners. A screen
 * calls in through the interface and hears back through the two events, while the pet and room
 * variants differ only in the manager they ask about a slot's items.
 */
#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/Event.h"

namespace Fernhollow {

class PetsCustomizationsManager;
class RoomsCustomizationsManager;

/// The row of slot buttons of one pet or room.
class ICustomizationSlotsModel : public virtual Object {
public:
    using SlotSelectedDelegate = Event<const MultiEnum&>;

    SlotSelectedDelegate OnSlotSelected;
    Event<bool> OnActiveChanged;

    /// Whether the row is shown.
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    /// Whether the player has anything for the slot.
    virtual bool IsSlotActive(const MultiEnum& slotType) const = 0;
    virtual void InvokeSlotSelected(const MultiEnum& slotType) = 0;
};

class CustomizationSlotsModel : public ICustomizationSlotsModel {
public:
    bool Active() const override { return _active; }
    void SetActive(bool active) override;
    // Passes each call on, even while the row is not active or the slot has nothing.
    void InvokeSlotSelected(const MultiEnum& slotType) override { OnSlotSelected(slotType); }

private:
    // Starts hidden, so a first SetActive(false) raises no event.
    bool _active = false;
};

class PetCustomizationSlotsModel final : public CustomizationSlotsModel {
public:
    PetCustomizationSlotsModel(std::string petID, PetsCustomizationsManager& manager)
        : _petID(std::move(petID)), _manager(manager) {}

    bool IsSlotActive(const MultiEnum& slotType) const override;

private:
    std::string _petID;
    // Held by plain reference, so the manager must outlive this model.
    PetsCustomizationsManager& _manager;
};

class RoomCustomizationSlotsModel final : public CustomizationSlotsModel {
public:
    RoomCustomizationSlotsModel(std::string roomID, RoomsCustomizationsManager& manager)
        : _roomID(std::move(roomID)), _manager(manager) {}

    bool IsSlotActive(const MultiEnum& slotType) const override;

private:
    std::string _roomID;
    RoomsCustomizationsManager& _manager;
};

}  // namespace Fernhollow
