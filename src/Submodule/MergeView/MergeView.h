#pragma once

#include "Subsystem/Game/ScreenView.h"

namespace Fernhollow {

class BoardsManager;
class MergeViewActivationManager;

/// The gameplay screen that shows the board. Its items only run while it is showing.
class MergeView final : public ScreenView {
public:
    void Construct(MergeViewActivationManager& activationManager, BoardsManager& boardsManager);

    void SetActive(bool active) override;

private:
    Weak<MergeViewActivationManager> _activationManager;
    Weak<BoardsManager> _boardsManager;
};

}  // namespace Fernhollow
