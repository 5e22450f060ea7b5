#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/DebugWindow/BaseDebugTab.h"

namespace Fernhollow {

class IQuestRequirementsHolder;
class MergeCoreManager;
class SaveManager;
class TutorialsManager;

/// The cheats that are a button each.
class CheatsTab final : public BaseDebugTab {
public:
    void Construct(TutorialsManager& tutorialsManager, SaveManager& saveManager,
                   IQuestRequirementsHolder& questRequirementsHolder, MergeCoreManager& mergeCoreManager);

    std::string Name() const override { return "CheatsTab"; }
    void SkipTutorials();
    /// Deletes the save and quits without writing another.
    void FullResetGame();
    /// Logs what the orders ask for and what the board has to give. As errors, so that no filter hides them.
    void DumpQuests();

private:
    friend Description<CheatsTab>;

    void WhenStarted() override;

    Weak<Button> _skipTutorialsButton;
    Weak<Button> _fullResetButton;
    Weak<Button> _dumpQuestsButton;

    Weak<TutorialsManager> _tutorialsManager;
    Weak<SaveManager> _saveManager;
    Weak<IQuestRequirementsHolder> _questRequirementsHolder;
    Weak<MergeCoreManager> _mergeCoreManager;
};

}  // namespace Fernhollow
