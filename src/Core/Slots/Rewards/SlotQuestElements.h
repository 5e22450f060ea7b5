#pragma once

#include <string>

#include "Architecture/IDUtils/IDBinding.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

/// What the stored forms of the two room rewards share.
class BaseSlotQuestElementSave : public QuestElementSave {
public:
    std::string SlotID;

protected:
    Ref<QuestElement> LoadInto(Ref<QuestElement> element) const;
};

class SlotQuestElementSave final : public BaseSlotQuestElementSave {
public:
    Ref<QuestElement> LoadToInstance() const override;
};

class SlotLevelQuestElementSave final : public BaseSlotQuestElementSave {
public:
    Ref<QuestElement> LoadToInstance() const override;
};

/// A reward that names a room.
class BaseSlotQuestElement : public QuestElement {
public:
    IDBinding SlotID;

protected:
    Ref<QuestElementSave> SaveInto(Ref<BaseSlotQuestElementSave> save) const;
    void LoadFrom(const BaseSlotQuestElementSave* save);
};

/// The room itself: one, whatever the amount.
class SlotQuestElement final : public BaseSlotQuestElement {
public:
    Ref<QuestElementSave> Save() const override { return SaveInto(New<SlotQuestElementSave>()); }
    void Load(const QuestElementSave& save) override { LoadFrom(save.As<SlotQuestElementSave>()); }
};

/// Levels for the room.
class SlotLevelQuestElement final : public BaseSlotQuestElement {
public:
    Ref<QuestElementSave> Save() const override { return SaveInto(New<SlotLevelQuestElementSave>()); }
    void Load(const QuestElementSave& save) override { LoadFrom(save.As<SlotLevelQuestElementSave>()); }
};

}  // namespace Fernhollow
