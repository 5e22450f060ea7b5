#pragma once

#include <functional>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Reflection/Type.h"

namespace Fernhollow {

namespace Engine {
class DiContainer;
}

/// What a designer writes for one thing that a step does. It names the class that does it.
class TutorialActivitySettings : public virtual Object {
public:
    virtual const Type& BehaviourType() const = 0;

    /// Seconds from the start of the step.
    float Delay = 0;
};

/// The base of the settings of one class of activity.
template <class Activity, class Base = TutorialActivitySettings>
class ActivitySettingsFor : public Base {
public:
    const Type& BehaviourType() const override { return TypeOf<Activity>(); }
};

/// One thing that a tutorial step does. It runs once: whatever `Start` changes or listens to, `End` takes back.
class TutorialActivityBehaviour : public virtual Object {
public:
    class Factory;

    void Init(const TutorialActivitySettings& settings, std::string stepName, std::function<void()> onComplete);

    /// Whether the step waits for this activity to report.
    virtual bool RequireCompletion() const { return false; }

    /// Starts it, now or after its delay.
    void Begin();
    /// Ends it if it has started. It will neither start nor report afterwards.
    void Finish();
    bool IsFinished() const { return _finished; }

    /// Null when the settings are of another class.
    template <class T>
    Weak<const T> GetSettings() const {
        return dynamic_cast<const T*>(_settings.Get());
    }

protected:
    virtual void Start() {}
    virtual void End() {}

    /// Reports to the step. Only the first call counts.
    void InvokeComplete();
    /// Logs the message with the step's name after it, and reports, so that the player is not left waiting.
    void Fail(const std::string& message);

    std::string _stepName;

private:
    void StartNow();

    Ref<const TutorialActivitySettings> _settings;
    std::function<void()> _onComplete;
    Task<> _delayedStart;
    bool _started = false;
    bool _finished = false;
};

/// Makes the activity that settings name, with the services it asks for.
class TutorialActivityBehaviour::Factory final : public virtual Object {
public:
    explicit Factory(DiContainer& container);

    Ref<TutorialActivityBehaviour> Create(const TutorialActivitySettings& settings, std::string stepName,
                                          std::function<void()> onComplete);

private:
    Weak<DiContainer> _container;
};

}  // namespace Fernhollow
