#pragma once

#include <optional>
#include <string>

#include "General/Quests/IQuestData.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow {

namespace Engine {
class Sprite;
}
class QuestGiver;

class DefaultQuestDataSave final : public QuestDataSave {
public:
    std::string name;
    std::string desc;
    std::optional<std::string> giver;

    /// A giver that no longer exists is logged and left out.
    Ref<IQuestData> LoadToInstance(Quest& quest) const override;
};

/// The payload of a plain quest: a name, a description and who gives it.
class DefaultQuestData final : public IQuestData {
public:
    Term nameTerm;
    Term descTerm;
    Ref<QuestGiver> giver;
    /// Not saved.
    Ref<Sprite> icon;

    Event<> OnShow;

    void InvokeShow() { OnShow(); }
    void Dispose() override {}

    bool FullSaveRequired() const override { return _fullSaveRequired; }
    void SetFullSaveRequired(bool required) { _fullSaveRequired = required; }
    Ref<QuestDataSave> Save() const override;

private:
    bool _fullSaveRequired = false;
};

}  // namespace Fernhollow
