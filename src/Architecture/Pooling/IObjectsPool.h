#pragma once

#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

template <class T = void>
class IObjectsPool;

/// What pools of any item have in common.
template <>
class IObjectsPool<void> : public IDisposable {
public:
    /// Makes this many free items ahead of their use.
    virtual void Init(int count) = 0;
};

/// Lends out objects that are too dear to make afresh for each use.
template <class T>
class IObjectsPool : public IObjectsPool<> {
public:
    /// The item that has been free the longest, or a new one. Null only when the pool cannot make any.
    virtual T* Lock() = 0;
    /// Takes an item back. One that is free already, or destroyed, is left alone.
    virtual void Free(T& item) = 0;
};

}  // namespace Fernhollow
