#pragma once

#include "Core/Merge/Items/MergeItemBaseBehaviour.h"

namespace Fernhollow {

/// The behaviour that every cover has: it ties the cover to the item below.
class MergeCoverBaseBehaviour final : public EntityBehaviour {
public:
    /// Throws when the entity is no cover.
    static MergeCoverBaseBehaviour& Of(const EntityInstance& cover);

    explicit MergeCoverBaseBehaviour(MergeCoverBaseSettings& coverSettings) : settings(coverSettings) {}

    /// Lays the cover on the item.
    void SetItemEntity(EntityInstance& item);
    /// Takes it off again. `ItemEntity` and `ItemBehaviour` stay, for those who hear of it.
    void Dispose() override;

    bool IsAttached() const;
    EntityInstance& CoverEntity() const { return *entity; }

    const Ref<MergeCoverBaseSettings> settings;
    Weak<EntityInstance> ItemEntity;
    Weak<MergeItemBaseBehaviour> ItemBehaviour;
};

}  // namespace Fernhollow
