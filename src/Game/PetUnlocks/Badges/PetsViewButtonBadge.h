#pragma once

#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"

namespace Fernhollow {

class IGameStateController;
class PetsInSlotsManager;
class PetsInteractionManager;
class PetsManager;
class SlotsManager;

/// Calls the player to the pets screen while a room stands empty or a pet is waiting.
class PetsViewButtonBadge final : public BaseNotificationBadge {
public:
    void Construct(PetsManager& pets, PetsInSlotsManager& residents, SlotsManager& rooms,
                   PetsInteractionManager& interactions, IGameStateController& game);

    std::string Value() const override;

private:
    void Subscribe() override;
    void UnSubscribe() override;
    void ForEachEvent(const auto& use);
    bool HasVacantRoom() const;
    bool HasWaitingPet() const;

    Weak<PetsManager> _pets;
    Weak<PetsInSlotsManager> _residents;
    Weak<SlotsManager> _rooms;
    Weak<PetsInteractionManager> _interactions;
    Weak<IGameStateController> _game;
};

}  // namespace Fernhollow
