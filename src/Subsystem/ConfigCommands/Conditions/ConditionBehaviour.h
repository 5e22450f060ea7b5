#pragma once

#include <functional>

#include "Engine/Reflection/Type.h"

namespace Fernhollow {

namespace Engine {
class DiContainer;
}

/// What a designer writes to ask a question about the game. It names the class that answers.
class ConditionSettings : public virtual Object {
public:
    virtual const Type& BehaviourType() const = 0;
};

/// The base of the settings of one class of condition.
template <class Condition, class Base = ConditionSettings>
class ConditionSettingsFor : public Base {
public:
    const Type& BehaviourType() const override { return TypeOf<Condition>(); }
};

/// A yes-or-no question about the game. It keeps no state: the services are asked at each check.
class ConditionBehaviour : public virtual Object {
public:
    class Factory;
    using Visitor = std::function<void(ConditionBehaviour&)>;

    virtual bool Check() const { return false; }
    virtual void Init(const ConditionSettings& settings) { _settings = settings; }
    /// Parents come before their children.
    virtual void IterateInDepth(const Visitor& handler) { handler(*this); }

    /// Null when the settings are of another class.
    template <class T>
    Weak<const T> GetSettings() const {
        return dynamic_cast<const T*>(_settings.Get());
    }

private:
    Ref<const ConditionSettings> _settings;
};

/// Makes the condition that settings name, with the services it asks for.
class ConditionBehaviour::Factory final : public virtual Object {
public:
    explicit Factory(DiContainer& container);

    Ref<ConditionBehaviour> Create(const ConditionSettings& settings);

private:
    Weak<DiContainer> _container;
};

}  // namespace Fernhollow
