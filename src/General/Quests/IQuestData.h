#pragma once

#include "Architecture/Patterns/IModel.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class IQuestData;
class Quest;

/// The stored form of a quest's payload.
class QuestDataSave : public SaveObject {
public:
    /// The quest will own the payload, so the payload may only keep it as a `Weak`.
    virtual Ref<IQuestData> LoadToInstance(Quest& quest) const = 0;
};

/// Whatever the producer of a quest wants to keep with it: who asks, and why.
class IQuestData : public virtual IModel {
public:
    /// False when the producer rebuilds the quest at each start, so that it must not be saved.
    virtual bool FullSaveRequired() const = 0;
    virtual Ref<QuestDataSave> Save() const = 0;
};

}  // namespace Fernhollow
