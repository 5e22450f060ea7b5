/*
 * Joins a chain's settings to its saved progress. The received dialogs are rebuilt from one saved
 * index, and ReciveDialog moves list and index on together.
 */
#include "Core/Dialogs/DialogChainData.h"

#include <algorithm>

#include "Architecture/Logger/Log.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

DialogChainData::DialogChainData(DialogChainSettings& settings, DialogChainSaveData& save)
    : _settings(settings), _save(save) {
    // The index becomes a count: with five dialogs, -1 gives 0, 2 gives 3, and 9 is clamped to 4
    // and gives 5. An empty chain gives 0.
    const int received = std::clamp(save.RecivedDialogIdx, -1, CountOf(settings.Dialogs) - 1) + 1;
    RecivedDialogs.assign(settings.Dialogs.begin(), settings.Dialogs.begin() + received);
}

Sprite* DialogChainData::Avatar() const {
    return _settings->Avatar;
}

int DialogChainData::ReciveDialog() {
    // The count received is also the index of the next dialog: after three, it is 3.
    const int next = CountOf(RecivedDialogs);
    if (!HasIndex(_settings->Dialogs, next)) {
        Log::Error("Dialog chain {0} dont have dialogs to add", ID());
        return -1;
    }
    _save->RecivedDialogIdx = next;
    HasNewDialog = true;
    RecivedDialogs.push_back(_settings->Dialogs[next]);
    return next;
}

DESCRIBE(DialogChainSaveData) {
    type.Field("ID", &DialogChainSaveData::ID).Field("RecivedDialogIdx", &DialogChainSaveData::RecivedDialogIdx);
}

}  // namespace Fernhollow
