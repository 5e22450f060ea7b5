#pragma once

#include <string>

#include "Engine/Object/Event.h"
#include "Engine/Object/Ref.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}

/// The stored state of one resource.
class ResourceSave : public SaveObject {
public:
    /// Every kind has one, so a resource whose kind was changed in the settings keeps it.
    virtual int Balance() const = 0;
};

/// One resource: its settings, its balance, and what it does when that changes.
class GameResourceLogic : public virtual Object {
public:
    std::string name;
    Ref<Sprite> icon;

    Event<> OnResourceChanged;

    int Amount() const { return _amount; }
    /// Notifies when the balance changes, unless this write is to be skipped.
    void SetAmount(int amount);
    /// Adds to the balance, stopping at the largest `int`. Any change but 0 notifies, unless it is to be skipped.
    void Add(int change);
    void DecreaseSkipAmount();

    /// How much more can be received.
    virtual int FreeCapacity() const = 0;
    virtual Ref<ResourceSave> SaveTo() const = 0;
    /// Without a record the resource takes its start values.
    virtual void LoadFrom(const ResourceSave* save) = 0;
    virtual void InvokeResourceChanged() { OnResourceChanged(); }

protected:
    /// The record's balance; a negative one is logged and reads as 0.
    int SavedBalance(const ResourceSave& save) const;

    int _amount = 0;
    /// How many of the coming writes must not notify.
    int _countSkipChangeAmount = 0;

private:
    void Write(int amount, bool notify);
};

}  // namespace Fernhollow
