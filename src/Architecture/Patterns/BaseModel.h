#pragma once

#include "Architecture/Patterns/IModel.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

/// The base of a model that is nothing else. Override `Dispose` to end subscriptions of your own.
class BaseModel : public virtual IModel {};

}  // namespace Fernhollow
