#pragma once

#include "Architecture/Patterns/IModel.h"
#include "Engine/Reflection/Value.h"

namespace Fernhollow {

namespace Engine {
class SceneObject;
}

/// A component that shows or drives part of a model. The nearest container above it gives it that model.
class IViewModel : public virtual IDisposable {
public:
    /// Raised after the view has written a change into its model.
    Event<> ModelChanged;
    /// Relayed upwards by containers and lists.
    Event<SceneObject&> ObjectInstantiated;

    virtual IModel* Model() const = 0;
    /// The bound member, as of the latest refresh.
    virtual Value GetValue() const = 0;

    /// Called once, before the first model, by the container or pool that has the view. The owner of a root container
    /// calls it on that.
    virtual void Init() = 0;
    virtual void SetModel(IModel* model) = 0;
    virtual void UpdatedModel() = 0;

    /// True for a view that looks after whatever lies below its object, so that a container's search stops there.
    virtual bool OwnsSubtree() const { return false; }

    /// Drops the listeners of both events.
    void Dispose() override {
        ModelChanged.Clear();
        ObjectInstantiated.Clear();
    }
};

}  // namespace Fernhollow
