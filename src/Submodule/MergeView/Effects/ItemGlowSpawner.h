#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Submodule/MergeView/Effects/EffectPool.h"

namespace Fernhollow {

class EntityInstance;
class MergeBoardFXManager;

/// Keeps one lasting glow behind each item of some kind. Covered items never glow.
class ItemGlowSpawner : public virtual Object {
public:
    /// Nothing for an item that glows already, or is not of the kind.
    void SpawnVFX(EntityInstance& item);
    void ClearCell(EntityInstance& item, bool immediate);
    bool Validate(const EntityInstance* item) const;

protected:
    explicit ItemGlowSpawner(MergeBoardFXManager& fxManager) : _fxManager(fxManager) {}

    virtual bool IsOfKind(const EntityInstance& item) const = 0;
    virtual FXHolder* CreateGlow(SceneObject& viewObject) = 0;

    MergeBoardFXManager& _fxManager;

private:
    OrderedMap<Ref<EntityInstance>, PlacedEffect> _vfxMap;
};

/// The shimmer of generators and droppers. One with a blocker has it until that is open.
class MergeBoardGeneratorIdleFXSpawner final : public ItemGlowSpawner {
public:
    explicit MergeBoardGeneratorIdleFXSpawner(MergeBoardFXManager& fxManager) : ItemGlowSpawner(fxManager) {}

private:
    bool IsOfKind(const EntityInstance& item) const override;
    FXHolder* CreateGlow(SceneObject& viewObject) override;
};

/// The glow of collectables that cannot be merged any further, and of generators whose blocker is open.
class MergeBoardResourceMaxLevelFXSpawner final : public ItemGlowSpawner {
public:
    explicit MergeBoardResourceMaxLevelFXSpawner(MergeBoardFXManager& fxManager) : ItemGlowSpawner(fxManager) {}

private:
    bool IsOfKind(const EntityInstance& item) const override;
    FXHolder* CreateGlow(SceneObject& viewObject) override;
};

}  // namespace Fernhollow
