/*
 * Lists `container` as a property, through which a `Container` finds and fills it.
 */
#include "Architecture/IOC/SharedObject.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(IOC::SharedObject) {
    type.Property("container", &IOC::SharedObject::container);
}

}  // namespace Fernhollow
