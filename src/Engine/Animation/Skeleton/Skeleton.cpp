/*
 * Holds the live state of one figure: bone poses that are carried down from parent to child, and
 * for each slot a cached pointer to the attachment it shows. The cache is looked up anew when the
 * skin or the shown name changes, so drawing needs no search.
 */
#include "Engine/Animation/Skeleton/Skeleton.h"

namespace Fernhollow::Engine {

Skeleton::Skeleton(const SkeletonData& data) : bones(data.bones.size()), _data(data), _slots(data.slots.size()) {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    UpdateWorld();
}

void Skeleton::SetSkin(Skin skin) {
    _skin = std::move(skin);
    // The cached pointers lead into the skin just replaced, so they must be renewed before
    // anything reads them.
    for (int slot = 0; slot < std::ssize(_slots); ++slot) FindAttachment(slot);
    OnDressed();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < bones.size(); ++i) bones[i].pose = _data->bones[i].SetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (int slot = 0; slot < std::ssize(_slots); ++slot) ShowAttachment(slot, _data->slots[slot].name);
    OnDressed();
}

void Skeleton::ShowAttachment(int slot, std::string_view name) {
    if (_slots.at(slot).shown == name) return;
    _slots[slot].shown = name;
    FindAttachment(slot);
}

void Skeleton::UpdateWorld() {
    // One pass is enough, because a parent has a lower index than its children and is already
    // finished. Alpha multiplies on the way down: 0.5 under a parent of 0.5 gives 0.25.
    for (size_t i = 0; i < bones.size(); ++i) {
        const int parentIndex = _data->bones[i].parentIndex;
        const Bone parent = parentIndex < 0 ? Bone() : bones[parentIndex];
        bones[i].toSkeleton = parent.toSkeleton * bones[i].pose.ToParent();
        bones[i].alpha = parent.alpha * bones[i].pose.alpha;
    }
}

void Skeleton::FindAttachment(int index) {
    Slot& slot = _slots[index];
    const std::string& name = _data->slots[index].name;
    slot.attachment = _skin.FindAttachment(name, slot.shown);
    if (slot.attachment) return;
    if (const Skin* fallback = _data->FindSkin(SkeletonData::DefaultSkin)) {
        slot.attachment = fallback->FindAttachment(name, slot.shown);
    }
}

}  // namespace Fernhollow::Engine
