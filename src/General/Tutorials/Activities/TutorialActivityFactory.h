#pragma once

#include <functional>
#include <string>

#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

/// Makes the activity that settings name, with the services it asks for, like `TutorialActivityBehaviour::Factory`,
/// but for an activity that takes its settings, step name and callback in its constructor rather than through `Init`.
/// Such an activity says so in its description: `type.ConstructedWith<TutorialActivityFactory::Given...>()`, through
/// `ConstructedWithStep`.
class TutorialActivityFactory final : public virtual Object {
public:
    explicit TutorialActivityFactory(DiContainer& container);

    /// Null when the settings name a class that is no activity. Throws when the class has no such constructor.
    Ref<TutorialActivityBehaviour> Create(const TutorialActivitySettings& settings, std::string stepName,
                                          std::function<void()> onComplete);

    /// What such a constructor takes first, in this order.
    template <class Builder>
    static void ConstructedWithStep(Builder& type) {
        type.template ConstructedWith<const TutorialActivitySettings&, std::string, std::function<void()>>();
    }

private:
    Weak<DiContainer> _container;
};

}  // namespace Fernhollow
