#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class PetsManager;

/// True while the pet is at just this evolution level.
class PetLevelCondition final : public ConditionBehaviour {
public:
    explicit PetLevelCondition(PetsManager& pets) : _pets(pets) {}

    bool Check() const override;

private:
    PetsManager& _pets;
};

class PetLevelConditionSettings final : public ConditionSettingsFor<PetLevelCondition> {
public:
    IDBinding PetID;
    int Level = 0;
};

/// True while this is the pet's next gift.
class PetGiftIndexCondition final : public ConditionBehaviour {
public:
    explicit PetGiftIndexCondition(PetsManager& pets) : _pets(pets) {}

    bool Check() const override;

private:
    PetsManager& _pets;
};

class PetGiftIndexConditionSettings final : public ConditionSettingsFor<PetGiftIndexCondition> {
public:
    IDBinding PetID;
    int EvolutionLevel = 0;
    int GiftIndex = 0;
};

/// True while a gift of the pet's waits to be opened.
class PetGiftReadyCondition final : public ConditionBehaviour {
public:
    explicit PetGiftReadyCondition(PetsManager& pets) : _pets(pets) {}

    bool Check() const override;

private:
    PetsManager& _pets;
};

class PetGiftReadyConditionSettings final : public ConditionSettingsFor<PetGiftReadyCondition> {
public:
    IDBinding PetID;
};

/// True while the pet waits to evolve.
class PetReadyToEvoluteCondition final : public ConditionBehaviour {
public:
    explicit PetReadyToEvoluteCondition(PetsManager& pets) : _pets(pets) {}

    bool Check() const override;

private:
    PetsManager& _pets;
};

class PetReadyToEvoluteConditionSettings final : public ConditionSettingsFor<PetReadyToEvoluteCondition> {
public:
    IDBinding PetID;
};

}  // namespace Fernhollow
