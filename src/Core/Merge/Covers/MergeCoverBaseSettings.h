#pragma once

#include "General/Entities/EntitySettings.h"

namespace Fernhollow {

/// Which merges break a cover. Both bits may be set.
enum class DestroyType { None = 0, ByNearMerge = 1, ByDiagonalMerge = 2 };

/// What makes a model a cover: how it is drawn and broken, and what it forbids for the item below.
class MergeCoverBaseSettings final : public EntitySettings {
public:
    Ref<EntityBehaviour> CreateBehaviour() override;
    std::optional<SettingsExclusiveGroup> ExclusiveGroup() const override { return SettingsExclusiveGroup(); }

    bool IsDestroyedBy(DestroyType type) const { return static_cast<int>(destroyType) & static_cast<int>(type); }

    /// A higher one lies on top.
    int order = 0;
    DestroyType destroyType = DestroyType::None;
    bool hideItem = false;
    bool hideBottomCovers = false;
    bool allowDrag = true;
    bool allowMerge = true;
    bool allowStore = true;
    bool allowClaim = true;
    bool allowSelect = true;
    bool allowSell = true;
};

}  // namespace Fernhollow
