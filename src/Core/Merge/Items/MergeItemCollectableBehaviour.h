#pragma once

#include "Core/Merge/Items/MergeItemBehaviour.h"
#include "General/GameResources/GameResourceType.h"
#include "Subsystem/Audio/SoundSlot.h"

namespace Fernhollow {

class SoundCoreManager;

class MergeItemCollectableSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;

    GameResourceType type = GameResourceType::None;
    int amount = 0;
    SoundSlot collectSound{};
};

/// An item that turns into a resource when it is tapped.
class MergeItemCollectableBehaviour final : public MergeItemBehaviour, public IMergeItemClickHandler {
public:
    explicit MergeItemCollectableBehaviour(MergeItemCollectableSettings& collectable) : settings(collectable) {}
    /// The rules also run where there is no sound.
    void Construct(SoundCoreManager* soundManager);

    void ExecuteClick() override;

    const Ref<MergeItemCollectableSettings> settings;

private:
    Weak<SoundCoreManager> _soundManager;
};

}  // namespace Fernhollow
