/*
 * Builds a tree of conditions from a tree of settings. Init has the factory make each child, which
 * for a nested list runs Init again one level down, and the lists then combine their children's
 * answers.
 */
#include "Subsystem/ConfigCommands/Conditions/ConditionList.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ConditionList::Init(const ConditionSettings& settings) {
    // Comes first, because GetSettings below reads what the base stores.
    ConditionBehaviour::Init(settings);
    for (const auto& child : GetSettings<ConditionListSettings>()->conditions)
        _conditions.push_back(_factory.Create(*child));
}

void ConditionList::IterateInDepth(const Visitor& handler) {
    handler(*this);
    for (const auto& condition : _conditions) condition->IterateInDepth(handler);
}

bool ConditionAnd::Check() const {
    // Stops at the first false child, so the later ones are not asked.
    return std::ranges::all_of(_conditions, &ConditionBehaviour::Check);
}

bool ConditionOr::Check() const {
    // Stops at the first true child, and is false for an empty list.
    return std::ranges::any_of(_conditions, &ConditionBehaviour::Check);
}

const Type& ConditionListSettings::BehaviourType() const {
    // The name is looked up at run time, so an unknown one throws out of the factory's Create.
    if (const Type* type = Type::Find(behaviourName)) return *type;
    throw std::runtime_error("There is no condition called '" + behaviourName + "'");
}

DESCRIBE(ConditionList) {}
DESCRIBE(ConditionAnd) {}
DESCRIBE(ConditionOr) {}

DESCRIBE(ConditionListSettings) {
    type.Field("ConditionSettings", &ConditionListSettings::conditions)
        .Field("BehaviourType", &ConditionListSettings::behaviourName);
}
DESCRIBE(ConditionAndSettings) {}
DESCRIBE(ConditionOrSettings) {}

}  // namespace Fernhollow
