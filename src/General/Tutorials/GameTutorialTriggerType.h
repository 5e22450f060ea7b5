/*
 * Extends the base with the game's own triggers, as constants that share `ENUM_NAME` and differ in
 * their string. Public inheritance makes the base's public members reachable through this name
 * too. The constants are `static inline`, so the header can be included in many source files and
 * still define one object for each trigger.
 */
#pragma once

#include "General/Tutorials/TutorialTriggerType.h"

namespace Fernhollow {

/// The triggers that the game's mediators offer.
struct GameTutorialTriggerType : TutorialTriggerType {
    // Each string repeats its member's name, and no two are alike; a new trigger needs its own
    // string to be told apart.
    static inline const MultiEnum GameStarted{ENUM_NAME, "GameStarted"};
    static inline const MultiEnum GameStateSwitched{ENUM_NAME, "GameStateSwitched"};
    static inline const MultiEnum ItemSpawned{ENUM_NAME, "ItemSpawned"};
    static inline const MultiEnum ItemSpawnedFromRewardQueue{ENUM_NAME, "ItemSpawnedFromRewardQueue"};
    static inline const MultiEnum ItemsMerged{ENUM_NAME, "ItemsMerged"};
    static inline const MultiEnum PetReadyToEvolute{ENUM_NAME, "PetReadyToEvolute"};
    static inline const MultiEnum PetInteractionPointAdded{ENUM_NAME, "PetInteractionPointAdded"};
    static inline const MultiEnum WindowOpened{ENUM_NAME, "WindowOpened"};
    static inline const MultiEnum WindowClosed{ENUM_NAME, "WindowClosed"};
    static inline const MultiEnum QuestReadyToComplete{ENUM_NAME, "QuestReadyToComplete"};
    static inline const MultiEnum QuestComplete{ENUM_NAME, "QuestComplete"};
    static inline const MultiEnum PetSlotChanged{ENUM_NAME, "PetSlotChanged"};
    static inline const MultiEnum SpawnerOnCooldown{ENUM_NAME, "SpawnerOnCooldown"};
    static inline const MultiEnum OpenPetsPreviewPanel{ENUM_NAME, "OpenPetsPreviewPanel"};
    static inline const MultiEnum PetLevelUP{ENUM_NAME, "PetLevelUP"};
};

}  // namespace Fernhollow
