/*
 * Declares a debug row for one pet, whose two buttons share a single completion path and differ
 * just in the quest they pass to it.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

class Pet;
class PetQuestModel;
class PetsQuestsSource;
class QuestsManager;

/// A pet's name, with buttons that grant its first two wishes for free.
class PetQuestsElement final : public Component {
public:
    // Comes before Init and the button clicks, which use both services.
    void Construct(QuestsManager& questsManager, PetsQuestsSource& petsQuestsSource);

    void Init(const Pet& pet);
    void UpdateQuests();
    void CompleteQuest1() { Complete(_quest1); }
    void CompleteQuest2() { Complete(_quest2); }

private:
    // Lets the description reach the private widget fields below.
    friend Description<PetQuestsElement>;

    void WhenWoken() override;
    void Complete(const PetQuestModel* quest);

    Weak<Label> petIDText;
    Weak<Button> quest1CompleteButton;
    Weak<Button> quest2CompleteButton;

    std::string _petID;
    // Not owned by the row, and null when the pet has no quest in that place.
    Weak<PetQuestModel> _quest1;
    Weak<PetQuestModel> _quest2;
    Weak<QuestsManager> _questsManager;
    Weak<PetsQuestsSource> _petsQuestsSource;
};

}  // namespace Fernhollow
