#pragma once

#include "General/Tutorials/Targets/TutorialUITargetsManager.h"

namespace Fernhollow {

/// A component that is a tutorial target from its waking to its destruction. Where there are no tutorials, it is idle.
class BaseUITarget : public Component, public IUITarget {
public:
    void Construct(TutorialUITargetsManager* uiTargetsManager);

    const MultiEnum& EnumValue() const override { return _tutorialBindingTarget; }
    SceneObject& GOThis() const override { return GetObject(); }

protected:
    void WhenWoken() override { AddToManager(); }
    void WhenDestroyed() override { RemoveFromManager(); }

    virtual void AddToManager();
    virtual void RemoveFromManager();

private:
    friend Description<BaseUITarget>;

    MultiEnum _tutorialBindingTarget;
    Weak<TutorialUITargetsManager> _uiTargetsManager;
};

}  // namespace Fernhollow
