#pragma once

#include "Core/Dialogs/DialogsSettings.h"

namespace Fernhollow {

class DialogChainSaveData final : public virtual Object {
public:
    DialogChainSaveData() = default;
    explicit DialogChainSaveData(std::string id) : ID(std::move(id)) {}

    std::string ID;
    /// The last dialog received; -1 before the first.
    int RecivedDialogIdx = -1;
};

/// A chain that the player has begun to receive.
class DialogChainData final : public virtual Object {
public:
    /// A saved index outside the chain counts as its nearest end.
    DialogChainData(DialogChainSettings& settings, DialogChainSaveData& save);

    std::vector<Ref<DialogSettings>> RecivedDialogs;
    /// The last dialog has not been read yet. It is not saved.
    bool HasNewDialog = false;

    const std::string& ID() const { return _settings->ID; }
    const std::string& Name() const { return _settings->Name; }
    Sprite* Avatar() const;

    /// Takes the next dialog and gives its index; logs and gives -1 when none is left.
    int ReciveDialog();
    void ResetNewDialog() { HasNewDialog = false; }

private:
    Ref<DialogChainSettings> _settings;
    Ref<DialogChainSaveData> _save;
};

}  // namespace Fernhollow
