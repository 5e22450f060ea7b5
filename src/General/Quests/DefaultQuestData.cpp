/*
 * Saves a plain quest's payload as text keys and a giver name, and rebuilds it by looking the
 * giver up again. Only names are stored, so a giver has to keep its asset name for old records to
 * find it.
 */
#include "General/Quests/DefaultQuestData.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"
#include "General/Quests/QuestGiver.h"

namespace Fernhollow {
namespace {

QuestGiver* FindGiver(const std::string& name) {
    // An empty name means that the quest had no giver, which is normal and not logged.
    if (name.empty()) return nullptr;
    QuestGiver* giver = QuestGiver::ByName().ValueOr(name);
    if (!giver) Log::Warning("A saved quest names the unknown giver '{0}'", name);
    return giver;
}

}  // namespace

Ref<IQuestData> DefaultQuestDataSave::LoadToInstance(Quest&) const {
    const auto data = New<DefaultQuestData>();
    data->nameTerm = name;
    data->descTerm = desc;
    data->giver = FindGiver(giver.value_or(""));
    // The flag starts as false and is not part of the record. Without this line a loaded payload
    // would report that it need not be saved.
    data->SetFullSaveRequired(true);
    return data;
}

Ref<QuestDataSave> DefaultQuestData::Save() const {
    const auto save = New<DefaultQuestDataSave>();
    save->name = nameTerm.Key;
    save->desc = descTerm.Key;
    // Without a giver the optional stays empty, which loading turns into an empty name.
    if (giver) save->giver = giver->AssetName;
    return save;
}

DESCRIBE(DefaultQuestDataSave, "Fernhollow.General.Quests.DefaultQuestDataSave") {
    type.Field("name", &DefaultQuestDataSave::name)
        .Field("desc", &DefaultQuestDataSave::desc)
        .Field("giver", &DefaultQuestDataSave::giver);
}

DESCRIBE(DefaultQuestData) {
    type.Field("nameTerm", &DefaultQuestData::nameTerm)
        .Field("descTerm", &DefaultQuestData::descTerm)
        .Field("giver", &DefaultQuestData::giver)
        .Field("icon", &DefaultQuestData::icon)
        .Method("InvokeShow", &DefaultQuestData::InvokeShow);
}

}  // namespace Fernhollow
