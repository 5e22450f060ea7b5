#pragma once

#include <string>

#include "General/Quests/QuestElement.h"

namespace Fernhollow {

/// Takes and gives one kind of quest element for the exchange.
///
/// A list holds only that kind. Its test judges the list as a whole, so two elements that name the same thing are
/// added up; an empty list always passes.
class IQuestResourcesHandler : public virtual Object {
public:
    /// The exact class served: a subclass needs a handler of its own.
    virtual const Type& ElementType() const = 0;

    /// As a rule this also writes the holding into the element's `AvailableAmount`.
    virtual bool CanTakeResource(QuestElement& element) = 0;
    virtual bool CanGiveResource(QuestElement& element) = 0;
    virtual bool CanTakeResources(const QuestElements& elements) = 0;
    virtual bool CanGiveResources(const QuestElements& elements) = 0;

    virtual bool TakeResource(QuestElement& element, const std::string& reason) = 0;
    virtual bool GiveResource(QuestElement& element, const std::string& reason) = 0;
    virtual bool TakeResources(const QuestElements& elements, const std::string& reason) = 0;
    virtual bool GiveResources(const QuestElements& elements, const std::string& reason) = 0;
};

}  // namespace Fernhollow
