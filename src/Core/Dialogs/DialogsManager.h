#pragma once

#include "Architecture/Loader/ILoader.h"
#include "Core/Dialogs/DialogChainData.h"
#include "Engine/Object/Event.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class SaveManager;

class DialogsSaveData final : public SaveObject {
public:
    OrderedMap<std::string, Ref<DialogChainSaveData>> Chains;
};

/// Remembers how far the player has come in each chain of the story.
class DialogsManager final : public ISaveEntity, public ILoader {
public:
    DialogsManager(SaveManager& saveManager, AssetsManager& assetsManager);

    /// Also raised while loading.
    Event<> OnDialogChainAdded;
    /// These give the chain's ID and the dialog's index in it.
    Event<const std::string&, int> OnNewDialogAdded;
    Event<const std::string&, int> OnReplayDialog;
    Event<const std::string&, int> OnShowNewDialog;
    Event<const std::string&, int, QuestElement&> OnRewardGived;
    /// Raised by the dialog window as it closes, with the whole seconds for which it was open.
    Event<const std::string&, int, int> OnDialogViewed;

    /// `save` is used only when the record has no entry for the chain. Logs and gives false for an unknown ID.
    bool AddChainIfNeeded(const std::string& id, DialogChainSaveData* save = nullptr);
    /// Unlocks the chain's next dialog. An unknown or finished chain is only logged.
    void AddNewDialog(const std::string& chainID);
    /// Throws for a chain that was never received.
    void ResetNewDialog(const std::string& chainID) { _chains.At(chainID)->ResetNewDialog(); }

    /// Null for a chain that was never received.
    DialogChainData* GetChainDataByID(const std::string& chainID) const { return _chains.ValueOr(chainID); }
    std::vector<Ref<DialogChainData>> AllChains() const { return _chains.Values(); }
    std::string GetTechMessageText(TechMessageType type) const { return _settings.TechMessages.ValueOr(type); }

    /// Entries of chains that the settings no longer have stay in the record.
    void Load() override;
    void Save() override;

private:
    SaveManager& _saveManager;
    DialogsSettings& _settings;
    Ref<DialogsSaveData> _saveData;
    OrderedMap<std::string, Ref<DialogChainData>> _chains;
};

}  // namespace Fernhollow
