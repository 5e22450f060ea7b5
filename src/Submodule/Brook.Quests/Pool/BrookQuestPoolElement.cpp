/*
 * Carries a quest chain reward between its live and saved forms, and pays it out by recording the
 * chain's ID in the pool. Save and Load copy the same two values, so a new field has to be added
 * to both.
 */
#include "Submodule/Brook.Quests/Pool/BrookQuestPoolElement.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/Brook.Quests/Pool/BrookQuestPool.h"

namespace Fernhollow {

Ref<QuestElement> BrookQuestPoolElementSave::LoadToInstance() const {
    auto element = New<BrookQuestPoolElement>();
    element->Load(*this);
    return element;
}

Ref<QuestElementSave> BrookQuestPoolElement::Save() const {
    auto save = New<BrookQuestPoolElementSave>();
    save->amount = amount;
    save->QuestChainID = QuestChainID.ID;
    return save;
}

void BrookQuestPoolElement::Load(const QuestElementSave& save) {
    const auto* own = save.As<BrookQuestPoolElementSave>();
    // A save of another type leaves the element as it was.
    if (!own) return;
    amount = own->amount;
    QuestChainID = IDBinding(own->QuestChainID);
}

const Type& BrookQuestPoolResourcesHandler::ElementType() const {
    return TypeOf<BrookQuestPoolElement>();
}

bool BrookQuestPoolResourcesHandler::GiveResource(QuestElement& element, const std::string&) {
    // The amount plays no part, and a chain that is already recorded changes nothing.
    if (const auto* reward = element.As<BrookQuestPoolElement>()) _questPool.AddQuestChain(reward->QuestChainID);
    // Reports success for an element of another type too, although nothing is given.
    return true;
}

DESCRIBE(BrookQuestPoolElementSave,
         "Fernhollow.Submodule.Brook.Quests.BrookQuestPoolElement+BrookQuestPoolElementSave") {
    type.Field("QuestChainID", &BrookQuestPoolElementSave::QuestChainID);
}

DESCRIBE(BrookQuestPoolElement) {
    type.Field("QuestChainID", &BrookQuestPoolElement::QuestChainID);
}

DESCRIBE(BrookQuestPoolResourcesHandler) {}

}  // namespace Fernhollow
