/*
 * Pairs a pet's settings with its animation states in the form that a state machine takes. The
 * plain accessors read through to the settings, while the view template and the states are set at
 * construction and can't be reassigned.
 */
#pragma once

#include "Core/AnimationStateMachine/IStateMachine.h"
#include "Core/Customizations/Catalogue/PetCustomizationSettings.h"

namespace Fernhollow {

/// A pet of the player's collection.
class PetCustomizationData final : public virtual Object {
public:
    explicit PetCustomizationData(PetCustomizationSettings& settings);

    // Must not be null, as the accessors follow it unchecked. Those that return references point
    // into the settings, not into this object.
    const Ref<PetCustomizationSettings> Settings;
    const ReferencedAsset<SceneObject> ViewTemplateRef;
    const IStateMachine::States AnimationStates;

    const std::string& Name() const { return Settings->Name; }
    const std::string& PetID() const { return Settings->ID; }
    const std::string& RoomID() const { return Settings->RoomID; }
    Sprite* Avatar() const { return Settings->Avatar; }
    int Prestige() const { return Settings->Prestige; }
    const std::vector<std::string>& Texts() const { return Settings->Texts; }
    const std::vector<Ref<PetSlotCustomizationSettings>>& Slots() const { return Settings->SlotSettings; }
};

/// A pet's animations as a state machine takes them; empty for none.
IStateMachine::States StatesOf(const PetAnimationStateSettings* animations);

}  // namespace Fernhollow
