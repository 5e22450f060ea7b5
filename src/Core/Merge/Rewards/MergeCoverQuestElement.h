#pragma once

#include <string>

#include "General/Entities/EntityModel.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class MergeCoverQuestElementSave final : public QuestElementSave {
public:
    Ref<QuestElement> LoadToInstance() const override;

    std::string model;
};

/// A number of covers of one model. It can be shown, but has no handler and so cannot be exchanged.
class MergeCoverQuestElement final : public QuestElement {
public:
    Ref<QuestElementSave> Save() const override;
    /// Throws when the model no longer exists.
    void Load(const QuestElementSave& save) override;

    Ref<EntityModel> coverModel;
};

}  // namespace Fernhollow
