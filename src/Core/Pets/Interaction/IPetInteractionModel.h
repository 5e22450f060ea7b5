#pragma once

#include "Architecture/Patterns/MultiEnum.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

enum class PetInteractionState { None, Excited, Magical, Sleep };

struct PetInteractionType : IMultiEnumObject {
    static constexpr std::string_view ENUM_NAME = "PetInteractionType";
    static inline const MultiEnum Tap{ENUM_NAME, "Tap"};
    static inline const MultiEnum Hold{ENUM_NAME, "Hold"};
    static inline const MultiEnum Drag{ENUM_NAME, "Drag"};
};

/// Decides what touching one pet on screen does.
class IPetInteractionModel : public virtual Object {
public:
    Event<> OnInteraction;
    /// What the view shows may have changed.
    Event<> OnChange;
    Event<const QuestElements&> OnRewardReceived;

    virtual float HoldTime() const = 0;
    virtual float DragDistance() const = 0;
    /// Whether a touch now counts.
    virtual bool IsAvailable() const = 0;
    virtual PetInteractionState GetState() const = 0;
    virtual void RunInteraction(const MultiEnum& interactionType) = 0;
};

/// For a preview that cannot be touched.
class PetInteractionModelDummy final : public IPetInteractionModel {
public:
    float HoldTime() const override { return 0; }
    float DragDistance() const override { return 0; }
    bool IsAvailable() const override { return false; }
    PetInteractionState GetState() const override { return PetInteractionState::None; }
    void RunInteraction(const MultiEnum&) override {}
};

}  // namespace Fernhollow
