#pragma once

#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Object/Event.h"

namespace Fernhollow::Engine {

/// One figure as it stands now: the poses of its bones, the skin it wears and what each slot shows.
class Skeleton final : public virtual Object {
public:
    struct Bone {
        Pose pose;
        /// These two follow from the poses in `UpdateWorld`.
        Affine toSkeleton;
        float alpha = 1;
    };

    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& Data() const { return *_data; }
    /// In the order of the data's.
    std::vector<Bone> bones;

    /// Wears a copy, so a skin that is changed afterwards must be set again.
    void SetSkin(Skin skin);
    const Skin& GetSkin() const { return _skin; }

    void SetBonesToSetupPose();
    /// Each slot shows the attachment with the slot's own name.
    void SetSlotsToSetupPose();
    void ShowAttachment(int slot, std::string_view name);
    /// What the slot shows: from the skin that is worn, else from the default skin, else null.
    const Attachment* AttachmentOf(int slot) const { return _slots.at(slot).attachment; }

    void UpdateWorld();

    /// Raised when the skin or the slots were set from outside an animation.
    Event<> OnDressed;

private:
    struct Slot {
        std::string shown;
        const Attachment* attachment = nullptr;
    };

    void FindAttachment(int slot);

    Ref<const SkeletonData> _data;
    Skin _skin;
    std::vector<Slot> _slots;
};

}  // namespace Fernhollow::Engine
