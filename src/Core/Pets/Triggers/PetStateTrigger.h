#pragma once

#include <optional>
#include <string>

#include "Core/Pets/Settings/PetStates.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

class IStateMachine;
class Pet;

/// One opinion on what the pet on screen should be doing. The highest priority that has one decides.
class IPetStateTrigger : public virtual Object {
public:
    /// Its answer may have changed.
    Event<> OnChange;

    virtual int Priority() const = 0;
    virtual std::optional<PetStates> GetState() = 0;
    /// Either may be null.
    virtual void Init(Pet* pet, IStateMachine* stateMachine) = 0;
};

/// A trigger that follows one pet at a time.
class PetStateTrigger : public IPetStateTrigger, public virtual IDisposable {
public:
    int Priority() const override { return 0; }
    void Init(Pet* pet, IStateMachine* stateMachine) override;
    void Dispose() override { Unsubscribe(); }

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    void InvokeChange() { OnChange(); }
    /// Listens to a state manager, which reports on every pet.
    void HandlePetStateChanged(const std::string& petID, bool stateActive);
    /// For a state with a closing animation: `state` while it is active, and then `ending` until that has been played.
    std::optional<PetStates> StateOrItsEnding(bool isActive, PetStates state, PetStates ending) const;

    Ref<Pet> _pet;
    Ref<IStateMachine> _stateMachine;
};

}  // namespace Fernhollow
