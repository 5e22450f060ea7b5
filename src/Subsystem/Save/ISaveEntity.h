#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// A service that owns save records. It gets them from the `SaveManager` when it loads, changes them in place, calls
/// `SetDirty(true)`, and hands them to `SaveManager::Set` when it is asked to save.
class ISaveEntity : public virtual Object {
public:
    virtual bool Dirty() const { return _dirty; }
    /// The store clears the flag once everything has been written.
    virtual void SetDirty(bool dirty) { _dirty = dirty; }
    /// While false, the store passes the service over and it stays dirty.
    virtual bool SaveAllowed() const { return true; }
    virtual void Save() = 0;

private:
    bool _dirty = false;
};

}  // namespace Fernhollow
