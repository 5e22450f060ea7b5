#include "Architecture/IDUtils/IDBinding.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(IDBinding) {
    type.Text(&IDBinding::ToString, [](const std::string& id) { return IDBinding(id); }).StoredAsText();
    type.Field("ID", &IDBinding::ID);
}

}  // namespace Fernhollow
