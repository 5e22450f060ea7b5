#pragma once

#include "Engine/Object/Ref.h"

namespace Fernhollow {

/// The base of every save record. Its described fields are its content, after "__type": the full name that its
/// description gives. The short name names its file, so it must be unique.
class SaveObject : public virtual Object {
public:
    /// A record that changes its layout raises this.
    virtual int CurrentVersion() const { return 0; }
};

}  // namespace Fernhollow
