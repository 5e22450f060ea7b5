#pragma once

#include <string>
#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// A settings object that others refer to by a text. The field is described here, so content sets it as `ID`.
class IIDKeeper : public virtual Object {
public:
    std::string ID;
};

/// A settings object that holds several with IDs of their own.
class IIDKeepersHolder : public virtual Object {
public:
    virtual std::vector<IIDKeeper*> IDKeepers() const = 0;
};

}  // namespace Fernhollow
