/*
 * Wires three buttons to one-shot debugging actions on the injected services: skipping tutorials,
 * wiping the save, and logging quest state. Construct stores the services as weak references, so
 * the tab doesn't keep them alive. The handlers dereference them unchecked, so Construct must have
 * run, and the services must still exist, when a button is clicked.
 */
#include "Game/DebugCheats/Tabs/CheatsTab.h"

#include "Core/Merge/MergeCoreManager.h"
#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Application.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"
#include "General/Quests/Requirements/IQuestRequirementsHolder.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

void CheatsTab::Construct(TutorialsManager& tutorialsManager, SaveManager& saveManager,
                          IQuestRequirementsHolder& questRequirementsHolder, MergeCoreManager& mergeCoreManager) {
    _tutorialsManager = tutorialsManager;
    _saveManager = saveManager;
    _questRequirementsHolder = questRequirementsHolder;
    _mergeCoreManager = mergeCoreManager;
}

void CheatsTab::SkipTutorials() {
    _tutorialsManager->SkipAllTutorials();
}

void CheatsTab::FullResetGame() {
    // The lock comes before the deletion and isn't released here, so that nothing saved on the way
    // out can put the deleted progress back.
    _saveManager->LockBy(this);
    SaveManager::DeleteSaveInEditor();
    Application::Current().Quit();
}

void CheatsTab::DumpQuests() {
    Console::Error("________________IQuestRequirementsHolder__________________");
    for (const std::string& id : _questRequirementsHolder->GetRequirements()) Console::Error(id);
    Console::Error("____________________MergeCoreManager______________________");
    Console::Error("____AvailableItems____");
    for (const auto& item : _mergeCoreManager->AvailableItems) Console::Error(item->model->ID);
}

void CheatsTab::WhenStarted() {
    // The buttons are weak fields filled through the description below, so they must be assigned
    // before this runs.
    _skipTutorialsButton->OnClick.Add(this, &CheatsTab::SkipTutorials);
    _fullResetButton->OnClick.Add(this, &CheatsTab::FullResetGame);
    _dumpQuestsButton->OnClick.Add(this, &CheatsTab::DumpQuests);
}

DESCRIBE(CheatsTab) {
    type.Field("_skipTutorialsButton", &CheatsTab::_skipTutorialsButton)
        .Field("_fullResetButton", &CheatsTab::_fullResetButton)
        .Field("_dumpQuestsButton", &CheatsTab::_dumpQuestsButton);
}

}  // namespace Fernhollow
