/*
 * Keeps the live chains beside the saved record. Load must come first, since adding a chain writes
 * to the record that it fetches. AddNewDialog creates the chain if needed, advances it, marks the
 * record dirty and then tells the listeners.
 */
#include "Core/Dialogs/DialogsManager.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

DialogsManager::DialogsManager(SaveManager& saveManager, AssetsManager& assetsManager)
    : _saveManager(saveManager), _settings(assetsManager.RequireModuleSettings<DialogsSettings>()) {}

bool DialogsManager::AddChainIfNeeded(const std::string& id, DialogChainSaveData* save) {
    if (_chains.Contains(id)) return true;
    const auto settings = std::ranges::find_if(_settings.Chains, [&](const auto& chain) { return chain->ID == id; });
    // Checked before the record is touched, so an unknown ID leaves no empty entry there.
    if (settings == _settings.Chains.end()) {
        Log::Error("Cant find dialog chain settings by id {0}", id);
        return false;
    }

    // Indexing creates a null entry for a new chain, which is then filled. During Load the entry
    // is normally present and nothing is marked dirty.
    Ref<DialogChainSaveData>& entry = _saveData->Chains[id];
    if (!entry) {
        entry = save ? Ref<DialogChainSaveData>(save) : New<DialogChainSaveData>(id);
        SetDirty(true);
    }
    // Added before the event, so listeners can already find the chain.
    _chains.Add(id, New<DialogChainData>(**settings, *entry));
    OnDialogChainAdded();
    return true;
}

void DialogsManager::AddNewDialog(const std::string& chainID) {
    if (!AddChainIfNeeded(chainID)) return;
    const int index = _chains.At(chainID)->ReciveDialog();
    // Nothing was left to receive, so there is no change to save or announce.
    if (index < 0) return;
    SetDirty(true);
    OnNewDialogAdded(chainID, index);
}

void DialogsManager::Load() {
    _saveData = _saveManager.Get<DialogsSaveData>();
    for (const auto& chain : _settings.Chains) {
        if (_saveData->Chains.Contains(chain->ID)) AddChainIfNeeded(chain->ID);
    }
}

void DialogsManager::Save() {
    _saveManager.Set(*_saveData);
}

DESCRIBE(DialogsSaveData, "Fernhollow.Core.Dialogs.DialogsSaveData") {
    type.Field("Chains", &DialogsSaveData::Chains);
}

DESCRIBE(DialogsManager) {}

}  // namespace Fernhollow
