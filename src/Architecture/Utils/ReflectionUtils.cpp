/*
 * Filters a type's described members down to data, keeping unstored ones only when all are asked
 * for, in the order of `Members()`.
 */
#include "Architecture/Utils/ReflectionUtils.h"

namespace Fernhollow::ReflectionUtils {

std::vector<const Member*> GetAllFields(const Type& type, Fields fields) {
    std::vector<const Member*> found;
    for (const Member* member : type.Members()) {
        if (member->IsData() && (member->isStored || fields == Fields::All)) found.push_back(member);
    }
    return found;
}

}  // namespace Fernhollow::ReflectionUtils
