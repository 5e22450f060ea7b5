#pragma once

#include "Engine/Injection/DiContainer.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

/// Makes an activity that takes its settings, step name and callback in its constructor, and not through `Init`.
class TutorialActivityFactory final : public virtual Object {
public:
    explicit TutorialActivityFactory(DiContainer& container) : _container(container) {}

    /// Null when the settings name another class than T, or T is no activity.
    template <class T>
    Ref<TutorialActivityBehaviour> Create(const TutorialActivitySettings& settings, std::string stepName,
                                          std::function<void()> onComplete) {
        if (&settings.BehaviourType() != &TypeOf<T>()) return nullptr;
        return Cast<TutorialActivityBehaviour>(
            _container->Instantiate<T>(settings, std::move(stepName), std::move(onComplete)));
    }

private:
    Weak<DiContainer> _container;
};

}  // namespace Fernhollow
