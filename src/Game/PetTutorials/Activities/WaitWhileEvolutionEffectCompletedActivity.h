/*
 * Declares a step that waits for the pets screen, with settings that have no fields of their own.
 */
#pragma once

#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

class PetsViewMediator;

/// Completes when the next evolution has played out.
class WaitWhileEvolutionEffectCompletedActivity final : public TutorialActivityBehaviour {
public:
    explicit WaitWhileEvolutionEffectCompletedActivity(PetsViewMediator& mediator) : _mediator(mediator) {}

    // Start merely subscribes, so the step has to stay open until the event comes.
    bool RequireCompletion() const override { return true; }

private:
    void Start() override;
    void End() override;

    // Borrowed, and used again in End, so it must outlive the step.
    PetsViewMediator& _mediator;
};

class WaitWhileEvolutionEffectCompletedActivitySettings final
    : public ActivitySettingsFor<WaitWhileEvolutionEffectCompletedActivity> {};

}  // namespace Fernhollow
