/*
 * Keeps one button for each visible empty room, in the order of the visible slots. Rebuild runs on
 * enabling and after each pet added or removed while enabled, so Construct must come first. It
 * compares the empty rooms with the buttons it has and exchanges only the difference with the
 * pool.
 */
#include "Game/Pets/Status/EmptyPetRoomController.h"

#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"
#include "Subsystem/Game/GameplayType.h"
#include "Subsystem/Game/IGameStateController.h"

namespace Fernhollow {

void EmptyPetRoomController::Construct(EmptyPetRoomView::Pool& pool, PetsInSlotsManager& petsInSlotsManager,
                                       SlotsManager& slotsManager, IGameStateController& gameStateController) {
    _pool = pool;
    _petsInSlotsManager = petsInSlotsManager;
    _slotsManager = slotsManager;
    _gameStateController = gameStateController;
}

void EmptyPetRoomController::WhenEnabled() {
    _petsInSlotsManager->OnPetAdded.Add(this, &EmptyPetRoomController::Rebuild);
    _petsInSlotsManager->OnPetRemoved.Add(this, &EmptyPetRoomController::Rebuild);
    Rebuild();
}

void EmptyPetRoomController::WhenDisabled() {
    // The buttons stay; the Rebuild on the next enabling catches up with whatever changed
    // meanwhile.
    _petsInSlotsManager->OnPetAdded.RemoveAll(this);
    _petsInSlotsManager->OnPetRemoved.RemoveAll(this);
}

// With buttons for A and B, and B and C now empty, A goes back to the pool, B is kept, C is
// spawned, and they get sibling indices 0 and 1.
void EmptyPetRoomController::Rebuild() {
    std::vector<std::string> emptyRooms;
    for (const Slot* room : _slotsManager->VisibleSlots()) {
        if (room->IsEmpty()) emptyRooms.push_back(room->ID());
    }
    for (const std::string& roomID : _buttons.Keys()) {
        if (Contains(emptyRooms, roomID)) continue;
        _pool->Despawn(*_buttons.At(roomID));
        _buttons.Remove(roomID);
    }

    // Captures the handle rather than this, so a button's action does not depend on the
    // controller.
    const auto goToMap = [game = _gameStateController] { game->SwitchGame(GameplayTypeExtended::MAP); };
    int index = 0;
    for (const std::string& roomID : emptyRooms) {
        Weak<EmptyPetRoomView>& button = _buttons[roomID];
        if (!button) button = _pool->Spawn(*Container, goToMap);
        button->GetObject().SetSiblingIndex(index++);
    }
}

DESCRIBE(EmptyPetRoomController) {
    type.Field("Container", &EmptyPetRoomController::Container);
}

}  // namespace Fernhollow
