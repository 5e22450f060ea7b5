/*
 * Makes a behaviour that only holds the settings it came from: two lists of models, exposed to
 * reflection as "often" and "rare".
 */
#include "Core/Merge/Items/MergeItemInformationBehaviour.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> MergeItemInformationSettings::CreateBehaviour() {
    return New<MergeItemInformationBehaviour>(*this);
}

DESCRIBE(MergeItemInformationSettings) {
    type.Field("often", &MergeItemInformationSettings::often).Field("rare", &MergeItemInformationSettings::rare);
}

DESCRIBE(MergeItemInformationBehaviour) {}

}  // namespace Fernhollow
