#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

class PetsManager;
class PetsQuestsSource;

/// Gives a new pet its first wishes, and withdraws those of a pet that moves out.
class NewPetQuests final : public virtual Object {
public:
    NewPetQuests(PetsManager& pets, PetsQuestsSource& quests);
};

}  // namespace Fernhollow
