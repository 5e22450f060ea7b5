#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Engine/System/Maths/Math.h"

namespace Fernhollow {

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine
class BoardCell;
class BoardCellView;
class BoardsManager;
class BoardView;
class GameResourcesManager;
class MergeDragInput;
class TutorialsManager;
class TweenAnimator;

/// Early in the game, points an arrow at a generator when the player has paused with nothing left to merge.
class SpawnerTipController final : public Component {
public:
    void Construct(MergeDragInput& dragInput, BoardsManager& boardsManager, TutorialsManager& tutorialsManager,
                   GameResourcesManager& resourcesManager);

    /// The cell of a random generator that a tap would get something from; null when this is no time for a tip.
    BoardCellView* TryGetSpawnerCell() const;
    void ShowArrow(Vec2 position, bool flip);
    /// Also ends the wait for the next tip.
    void HideArrow();

private:
    friend Description<SpawnerTipController>;

    void WhenWoken() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void HandleInteractionStart() { HideArrow(); }
    void HandleInteractionEnd();
    Routine WaitAndPoint();
    bool IsRetired() const;
    bool HasReadyGenerator(const BoardCell& cell) const;

    /// Seconds without a touch.
    float _delay = 0;
    /// From this column on, the arrow comes from the other side.
    int _columnIndexForFlip = 0;
    Ref<Sprite> _arrowSprite;
    Vec2 _arrowOffset{0};
    float _arrowRotation = 0;
    Vec2 _arrowOffsetFlip{0};
    float _arrowRotationFlip = 0;
    Weak<SceneObject> _cTransform;
    Weak<BoardView> _boardView;
    Weak<SceneObject> _tipGO;
    Weak<Image> _arrowImage;
    Weak<TweenAnimator> _animator;
    /// Once this tutorial is completed there are no more tips.
    IDBinding _endTutorialID;

    Weak<MergeDragInput> _dragInput;
    Weak<BoardsManager> _boardsManager;
    Weak<TutorialsManager> _tutorialsManager;
    Weak<GameResourcesManager> _resourcesManager;
    Routine _timerRoutine;
};

}  // namespace Fernhollow
