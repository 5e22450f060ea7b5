#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

/// A page of the debug window. It is made from its template when it is chosen, and destroyed when another is.
class BaseDebugTab : public Component {
public:
    class Factory final : public virtual Object {
    public:
        explicit Factory(DiContainer& container) : _container(container) {}

        /// Throws when the tab needs a service that this game does not have.
        BaseDebugTab& Create(const BaseDebugTab& original, SceneObject& parent);

    private:
        Weak<DiContainer> _container;
    };

    /// What the list of tabs calls it.
    virtual std::string Name() const { return "BaseDebugTab"; }

protected:
    /// Sets the two repeating calls going; a tab that has no use for them need not call this.
    void WhenStarted() override;
    virtual void UpdateEveryHalfSecond() {}
    virtual void UpdateEverySecond() {}
    /// Has the label say so while there is nothing to show, and then destroys it.
    Task<> ShowLoadingUntil(Weak<Label> label, std::function<bool()> isLoaded);

private:
    Task<> Repeat(void (BaseDebugTab::*update)(), float seconds);
};

}  // namespace Fernhollow
