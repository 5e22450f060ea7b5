#pragma once

#include <string>
#include <vector>

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

/// A condition made of others. By itself it is never true.
class ConditionList : public ConditionBehaviour {
public:
    explicit ConditionList(ConditionBehaviour::Factory& factory) : _factory(factory) {}

    void Init(const ConditionSettings& settings) override;
    void IterateInDepth(const Visitor& handler) override;

protected:
    std::vector<Ref<ConditionBehaviour>> _conditions;

private:
    ConditionBehaviour::Factory& _factory;
};

/// True when all of its conditions are, and so when it has none.
class ConditionAnd final : public ConditionList {
public:
    using ConditionList::ConditionList;
    bool Check() const override;
};

/// True when one of its conditions is.
class ConditionOr final : public ConditionList {
public:
    using ConditionList::ConditionList;
    bool Check() const override;
};

class ConditionListSettings : public ConditionSettings {
public:
    const Type& BehaviourType() const override;

    /// "ConditionSettings" in content.
    std::vector<Ref<ConditionSettings>> conditions;
    /// "BehaviourType" in content: the name of the list class to make.
    std::string behaviourName = "ConditionList";
};

class ConditionAndSettings final : public ConditionSettingsFor<ConditionAnd, ConditionListSettings> {};
class ConditionOrSettings final : public ConditionSettingsFor<ConditionOr, ConditionListSettings> {};

}  // namespace Fernhollow
