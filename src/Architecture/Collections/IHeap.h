#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// A queue that gives its smallest item first.
template <class T>
class IHeap : public virtual Object {
public:
    virtual int Count() const = 0;
    /// Throws for a null item, and for one that is in the heap already.
    virtual void Insert(T item) = 0;
    /// To be called after the item has become smaller. False when it is not in the heap.
    virtual bool DecreaseKey(const T& item) = 0;
    virtual bool Contains(const T& item) const = 0;
    /// These two throw when the heap is empty.
    virtual T FindMin() const = 0;
    virtual T TakeMin() = 0;
};

}  // namespace Fernhollow
