#pragma once

#include "Core/Merge/Chains/MergeChainType.h"
#include "Core/Merge/Items/MergeItemBehaviour.h"

namespace Fernhollow {

class IBoosterBehaviour : public virtual Object {
public:
    /// Whether dropping the booster on this item would use it.
    virtual bool CanApplyBooster(const EntityInstance& other) const = 0;
};

/// Which items a booster works on.
class BoostersSettings : public EntitySettings {
public:
    bool Accepts(const EntityInstance& item) const;
    std::optional<SettingsRequire> Require() const override { return SettingsRequire{TypeOf<MergeItemBaseSettings>()}; }

    MultiEnum AllowedChainType = MergeChainType::DEFAULT;
    /// The class names of behaviours that rule an item out.
    std::vector<std::string> NotAlowedBehaviours;
};

/// The base of boosters that are dropped on an item, put something of its chain in its place, and are used up.
class BoosterBehaviour : public MergeItemBehaviour, public IMergeItemDropSelfHandler, public IBoosterBehaviour {
public:
    bool CanApplyBooster(const EntityInstance& other) const final;
    bool ExecuteDropSelf(EntityInstance& bottomEntity) final;

    const Ref<BoostersSettings> settings;

protected:
    BoosterBehaviour(BoostersSettings& boosterSettings, const char* reason)
        : settings(boosterSettings), _reason(reason) {}

    /// What the target would become, or null.
    virtual EntityModel* ResultFor(const MergeItemBaseBehaviour& target) const = 0;
    /// The first result lies in the target's cell by now.
    virtual void SpawnMore(EntityModel& /*result*/, Vec2 /*position*/, const BoardCell& /*cell*/) {}

    const std::string _reason;
};

}  // namespace Fernhollow
