#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Submodule/MergeView/Effects/EffectPool.h"

namespace Fernhollow {

class AssetsManager;
class BoardCellView;
class EntityInstance;
class MergeViewSettings;
class SoundCoreManager;

/// Makes the board's particle effects, and keeps the glow of the cell that the dragged item would merge into.
class MergeBoardFXManager final : public virtual Object {
public:
    MergeBoardFXManager(AssetsManager& assetsManager, SoundCoreManager& soundManager, PoolsManager& poolsManager);

    /// The burst on a merge's result, with a note that rises with its level.
    FXHolder* CreateMergeFx(const EntityInstance& item);
    FXHolder* CreateGeneratorIdleFx(SceneObject& viewObject) { return _generatorIdleFX.PlayUnder(viewObject); }
    FXHolder* CreateResourceMaxLevelFX(SceneObject& viewObject) { return _resourceMaxLevelFX.PlayUnder(viewObject); }
    FXHolder* CreatePotentialMergeTipFX(BoardCellView& cellView);

    /// Moves the glow to this cell; null puts it out.
    void ApplyHoverFx(BoardCellView* cellView);
    void StopHoverFx();

private:
    SoundCoreManager& _soundManager;
    const MergeViewSettings& _settings;
    EffectPool _mergeFXPool;
    EffectPool _potentialMergeTipFX;
    EffectPool _generatorIdleFX;
    EffectPool _resourceMaxLevelFX;
    EffectPool _hoverFXPool;
    EffectPool _hoverEndFXPool;

    /// A glow that is still fading is lit again when the finger comes back.
    OrderedMap<const BoardCellView*, PlacedEffect> _hoverCellsFX;
    OrderedMap<const BoardCellView*, PlacedEffect> _hoverEndCellsFX;
    Weak<BoardCellView> _lastHoveredCellFX;
};

}  // namespace Fernhollow
