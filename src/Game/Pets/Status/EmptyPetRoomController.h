/*
 * Declares the component that matches pooled buttons to empty rooms, following pet changes only
 * between WhenEnabled and WhenDisabled.
 */
#pragma once

#include <string>

#include "Engine/Object/OrderedMap.h"
#include "Game/Pets/Status/EmptyPetRoomView.h"

namespace Fernhollow {

class IGameStateController;
class PetsInSlotsManager;
class SlotsManager;

/// A row with a button for every empty room. Each leads to the map.
class EmptyPetRoomController final : public Component {
public:
    void Construct(EmptyPetRoomView::Pool& pool, PetsInSlotsManager& petsInSlotsManager, SlotsManager& slotsManager,
                   IGameStateController& gameStateController);

    // Parent of the spawned buttons; it must be set before a Rebuild that finds an empty room.
    Weak<SceneObject> Container;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Rebuild();

    Weak<EmptyPetRoomView::Pool> _pool;
    Weak<PetsInSlotsManager> _petsInSlotsManager;
    Weak<SlotsManager> _slotsManager;
    Weak<IGameStateController> _gameStateController;
    // Keyed by room ID. An entry whose handle has become null gets a new button on the next
    // Rebuild.
    OrderedMap<std::string, Weak<EmptyPetRoomView>> _buttons;
};

}  // namespace Fernhollow
