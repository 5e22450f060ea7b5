/*
 * Has the container build the activity in one step, handing the settings, step name and callback
 * to the constructor, so that they are there from the start and no `Init` call follows.
 */
#include "General/Tutorials/Activities/TutorialActivityFactory.h"

#include <utility>

#include "Engine/Injection/DiContainer.h"

namespace Fernhollow {

TutorialActivityFactory::TutorialActivityFactory(DiContainer& container) : _container(container) {}

Ref<TutorialActivityBehaviour> TutorialActivityFactory::Create(const TutorialActivitySettings& settings,
                                                               std::string stepName, std::function<void()> onComplete) {
    const Ref<Object> made =
        _container->InstantiateWith<const TutorialActivitySettings&, std::string, std::function<void()>>(
            settings.BehaviourType(), settings, std::move(stepName), std::move(onComplete));
    return Cast<TutorialActivityBehaviour>(made.Get());
}

}  // namespace Fernhollow
