/*
 * Pairs a reward with its saved form: the save holds the chain ID as a plain string, the live
 * element as an IDBinding.
 */
#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow {

class DialogQuestElementSave final : public QuestElementSave {
public:
    std::string DialogChainID;

    Ref<QuestElement> LoadToInstance() const override;
};

/// A reward of the next dialogs of a chain.
class DialogQuestElement final : public QuestElement {
public:
    DialogQuestElement() = default;
    // The amount is inherited, so it cannot be set in the initializer list; the parameter hides
    // it, hence this->.
    DialogQuestElement(std::string chainID, int amount) : DialogChainID(std::move(chainID)) { this->amount = amount; }

    IDBinding DialogChainID;

    Ref<QuestElementSave> Save() const override;
    void Load(const QuestElementSave& save) override;
};

}  // namespace Fernhollow
