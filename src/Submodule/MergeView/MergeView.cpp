#include "Submodule/MergeView/MergeView.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeView/MergeViewActivationManager.h"

namespace Fernhollow {

void MergeView::Construct(MergeViewActivationManager& activationManager, BoardsManager& boardsManager) {
    _activationManager = activationManager;
    _boardsManager = boardsManager;
}

void MergeView::SetActive(bool active) {
    ScreenView::SetActive(active);
    // The flag builds the views, which have to be there when the items catch up with the time that has passed.
    _activationManager->SetActive(active);
    if (active) {
        _boardsManager->currentBoard->EnableBehaviours();
    } else {
        _boardsManager->currentBoard->DisableBehaviours();
    }
}

DESCRIBE(MergeView) {}

}  // namespace Fernhollow
