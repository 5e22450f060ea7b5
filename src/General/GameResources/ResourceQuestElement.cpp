/*
 * Converts a resource price or reward to its save record and back, copying type and amount. The
 * available amount is not recorded.
 */
#include "General/GameResources/ResourceQuestElement.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<QuestElement> ResourceQuestElementSave::LoadToInstance() const {
    return New<ResourceQuestElement>(type, amount);
}

Ref<QuestElementSave> ResourceQuestElement::Save() const {
    const auto save = New<ResourceQuestElementSave>();
    save->amount = amount;
    save->type = type;
    return save;
}

void ResourceQuestElement::Load(const QuestElementSave& save) {
    const auto* own = save.As<ResourceQuestElementSave>();
    // A record of another class leaves the element as it was. The fields below are written
    // directly, so loading raises no change event.
    if (!own) return;
    amount = own->amount;
    type = own->type;
}

DESCRIBE(ResourceQuestElementSave, "Fernhollow.General.GameResources.ResourceQuestElementSave") {
    type.Field("type", &ResourceQuestElementSave::type);
}

DESCRIBE(ResourceQuestElement) {
    type.Field("type", &ResourceQuestElement::type);
}

}  // namespace Fernhollow
