#pragma once

#include "Engine/Animation/Skeleton/Skin.h"
#include "Engine/Object/Asset.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow::Engine {

struct BoneData {
    std::string name;
    /// An earlier bone, or empty.
    std::string parent;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    int parentIndex = -1;

    Pose SetupPose() const { return {position, rotation, scale}; }
};

/// A place on a bone, and in the drawing order, that shows one attachment at a time.
struct SlotData {
    std::string name;
    std::string bone;
    int boneIndex = -1;
};

/// From this time on a slot shows the attachment of this name; a name that no skin has shows nothing.
struct AttachmentKey {
    float time = 0;
    std::string name;
};

struct SkeletonAnimation {
    std::string name;
    /// Lengthened to the last key.
    float length = 0;
    OrderedMap<std::string, PoseKeys> bones;
    OrderedMap<std::string, std::vector<AttachmentKey>> slots;
};

/// A figure made of pictures on bones, as content describes it (see docs/content.md).
class SkeletonData final : public Asset {
public:
    /// Shown wherever the skin that is worn has nothing.
    static constexpr std::string_view DefaultSkin = "default";

    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<SkeletonAnimation> animations;

    /// These two give -1 for an unknown name.
    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

    /// Throws when something names a bone or slot that is not there.
    void WhenLoaded() override;

private:
    int Required(int index, std::string_view kind, const std::string& name) const;
    void Measure(SkeletonAnimation& animation) const;
};

}  // namespace Fernhollow::Engine
