#pragma once

#include "Engine/Object/IDisposable.h"
#include "Engine/Reflection/Type.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class EntityInstance;

/// One part of what an entity does. Its settings entry makes it, and it gets its services through `Construct`.
class EntityBehaviour : public virtual IDisposable {
public:
    /// Set after `Construct` and before `Init`.
    Weak<EntityInstance> entity;

    virtual void Init() {}
    void Dispose() override {}

    /// The exact class of the record that it saves, `&TypeOf<CanSave>()`; null when it keeps no state.
    virtual const Type* SaveType() const { return nullptr; }
    virtual Ref<SaveObject> Save() { return nullptr; }
    /// Comes after `Init`, and only when there is a record of its `SaveType`.
    virtual void Load(SaveObject&) {}
};

}  // namespace Fernhollow
