#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// What a pet is seen doing: the states of its animation state machine.
enum class PetStates {
    Begin,
    NeutralIdle,
    SadIdle,
    HappyIdle,
    HappyAction,
    Interaction1,
    Interaction2,
    Interaction3,
    Interaction4,
    Interaction5,
    Interaction6,
    Sleep,
    Wakeup,
    Excited,
    Magical,
    MagicalCast,
    Tap,
};

}  // namespace Fernhollow
