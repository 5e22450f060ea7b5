#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// A request that carries its arguments as fields: `ICommand<>` has no result, `ICommand<T>` gives a T.
template <class Result = void>
class ICommand : public virtual Object {};

/// A request that takes time, and then succeeds or does not.
class IAsyncCommand : public virtual Object {};

}  // namespace Fernhollow
