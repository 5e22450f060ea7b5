#pragma once

#include "Core/Pets/Settings/DemandSettings.h"
#include "Core/Pets/Settings/PetSettings.h"
#include "Submodule/Pets.Quests/Generator/QuestGeneration.h"
#include "Submodule/Pets.Quests/Generator/QuestGeneratorSettings.h"
#include "Subsystem/DebugWindow/Widgets/TextButton.h"

namespace Fernhollow {

/// Runs the generator of pets' wishes, whole or a step at a time, on a pet that the scene describes and without a
/// board or a bag. The results are in the log.
class TestQuestGeneratorSceneHierarchy final : public Component {
public:
    void GenerateQuestButtonOnClick();
    void TestSelectMainDemand();
    void TestSelectMainMergeChain();
    void TestSelectMergeItem();
    void TestSelectAdditionalMergeChain();

private:
    friend Description<TestQuestGeneratorSceneHierarchy>;

    void WhenWoken() override;
    Ref<Pet> CreatePet();
    void AddLevelButton(PetDemand& demand);
    QuestGeneratorArgs CreateArgs() const;
    QuestGeneratorState CreateState() const;
    void RunStep(const std::function<void(QuestGeneration&)>& step) const;

    Weak<TextButton> GenerateQuestButton;
    Weak<Button> SelectMainDemandButton;
    Weak<Button> SelectMainMergeChainButton;
    Weak<Button> SelectMergeItemButton;
    Weak<Button> SelectAdditionalMergeChainButton;
    Weak<SceneObject> ButtonsHolder;

    QuestList AllQuests;
    Ref<Pets::QuestGeneratorSettings> QuestGeneratorSettings;
    Ref<Fernhollow::PetSettings> PetSettings;
    int PetLevel = 1;
    int PlayerLevel = 1;
    /// These five are the state from which a single step begins.
    float ItemDifficult = 0;
    Ref<MergeChainModel> SelectedMergeChain;
    Ref<Fernhollow::Quest> Quest;
    Ref<Fernhollow::DemandSettings> DemandSettings;
    int DemandLevel = 0;

    Ref<Pet> _pet;
    int _currentQuestSettingsIndex = 0;
};

}  // namespace Fernhollow
