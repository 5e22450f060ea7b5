#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

class Quest;
class QuestElement;

/// Keeps the `AvailableAmount` of one kind of required element equal to what the player holds.
class IQuestRequirementsHandler : public virtual Object {
public:
    /// The exact class served.
    virtual const Type& ElementType() const = 0;

    /// Counts at once, and again at every change.
    virtual void AddRequirement(QuestElement& element, Quest& target) = 0;
    /// Harmless for an element that was never added.
    virtual void RemoveRequirement(QuestElement& element) = 0;
};

}  // namespace Fernhollow
