/*
 * Finds the parts of a figure by name and, after loading, turns the names that content uses into
 * checked indices. WhenLoaded resolves the parents and the bones of slots, then checks skins and
 * animations, and throws at the first name it cannot find. Posing and drawing rely on this and use
 * the indices without a fallback.
 */
#include "Engine/Animation/Skeleton/SkeletonData.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {
namespace {

// Gives the first match, so a later element with the same name is never found this way.
template <class T>
int IndexOfName(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The pointer leads into the list itself and is valid only until that vector is changed.
template <class T>
const T* Named(const std::vector<T>& list, std::string_view name) {
    const int index = IndexOfName(list, name);
    return index < 0 ? nullptr : &list[index];
}

}  // namespace

int SkeletonData::FindBoneIndex(std::string_view name) const {
    return IndexOfName(bones, name);
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    return IndexOfName(slots, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return Named(skins, name);
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    return Named(animations, name);
}

void SkeletonData::WhenLoaded() {
    for (int i = 0; i < std::ssize(bones); ++i) {
        if (bones[i].parent.empty()) continue;
        const int parent = FindBoneIndex(bones[i].parent);
        // A parent at or after the bone is turned into -1, so it fails like an unknown name. Bone
        // 1 may name bone 0, but bone 0 may not name bone 1. This rules out cycles and lets poses
        // be carried down in one pass.
        bones[i].parentIndex = Required(parent < i ? parent : -1, "earlier bone", bones[i].parent);
    }
    for (SlotData& slot : slots) slot.boneIndex = Required(FindBoneIndex(slot.bone), "bone", slot.bone);
    for (const Skin& skin : skins) {
        for (const Attachment& each : skin.attachments) Required(FindSlotIndex(each.slot), "slot", each.slot);
    }
    for (SkeletonAnimation& animation : animations) Measure(animation);
}

int SkeletonData::Required(int index, std::string_view kind, const std::string& name) const {
    if (index < 0) throw std::runtime_error(fmt::format("The skeleton {} has no {} '{}'", AssetKey, kind, name));
    return index;
}

void SkeletonData::Measure(SkeletonAnimation& animation) const {
    for (const auto& [bone, keys] : animation.bones) {
        Required(FindBoneIndex(bone), "bone", bone);
        animation.length = std::max(animation.length, keys.LastKeyTime());
    }
    for (const auto& [slot, keys] : animation.slots) {
        Required(FindSlotIndex(slot), "slot", slot);
        // This takes the last key in the list, which is the latest only if the keys are in order
        // of time.
        if (!keys.empty()) animation.length = std::max(animation.length, keys.back().time);
    }
}

DESCRIBE(BoneData) {
    type.Field("name", &BoneData::name)
        .Field("parent", &BoneData::parent)
        .Field("pos", &BoneData::position)
        .Field("rotation", &BoneData::rotation)
        .Field("scale", &BoneData::scale);
}

DESCRIBE(SlotData) {
    type.Field("name", &SlotData::name).Field("bone", &SlotData::bone);
}

DESCRIBE(AttachmentKey) {
    type.Field("time", &AttachmentKey::time).Field("name", &AttachmentKey::name);
}

DESCRIBE(SkeletonAnimation) {
    type.Field("name", &SkeletonAnimation::name)
        .Field("length", &SkeletonAnimation::length)
        .Field("bones", &SkeletonAnimation::bones)
        .Field("slots", &SkeletonAnimation::slots);
}

DESCRIBE(SkeletonData) {
    type.Field("bones", &SkeletonData::bones)
        .Field("slots", &SkeletonData::slots)
        .Field("skins", &SkeletonData::skins)
        .Field("animations", &SkeletonData::animations);
}

}  // namespace Fernhollow::Engine
