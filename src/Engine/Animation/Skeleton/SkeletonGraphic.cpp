/*
 * Shows an animated skeleton as one mesh. The skeleton and its state are created when first
 * needed. LateUpdate advances the animation and, if a new pose is due, poses the bones, marks the
 * mesh dirty, moves the followers and raises OnBonesUpdated; BuildMesh adds a sprite for each slot
 * that has one. A pending change is kept in _needsPosing, so a figure at rest costs little.
 */
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"

#include "Engine/Object/Console.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {

void SkeletonGraphic::SetData(SkeletonData* data) {
    _data = data;
    _animation.clear();
    // Both were built for the old data, so the next EnsureSkeleton makes them anew.
    _skeleton = nullptr;
    _state = nullptr;
    _needsPosing = true;
    SetMeshDirty();
}

Skeleton& SkeletonGraphic::GetSkeleton() {
    EnsureSkeleton();
    return *_skeleton;
}

AnimationState& SkeletonGraphic::GetAnimationState() {
    EnsureSkeleton();
    return *_state;
}

Rect SkeletonGraphic::SkeletonBounds() {
    const auto vertices = CurrentMesh().Vertices();
    if (vertices.empty()) return {};
    // Growing from the first vertex, not from an empty box, keeps the origin out of the bounds
    // unless the figure covers it.
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    return bounds;
}

void SkeletonGraphic::FitRectToBounds() {
    const Rect bounds = SkeletonBounds();
    if (bounds.IsEmpty()) return;
    const Vec2 origin = GetObject().LocalPosition();
    GetObject().SetSize(bounds.Size());
    // The pivot is where the origin lies in the box, as a fraction of its size: a box from -20 to
    // 30 across gives 20 / 50 = 0.4.
    GetObject().SetPivot(-bounds.min / bounds.Size());
    GetObject().SetLocalPosition(origin);
}

// Late, so that an animation chosen anywhere in this frame's updates shows in this frame.
void SkeletonGraphic::LateUpdate() {
    if (!_data) return;
    // Called even when posing is already due, or the animation would lose this frame's time.
    const bool moved = GetAnimationState().Advance(Time::Delta());
    if (!moved && !_needsPosing) return;
    _needsPosing = false;
    PoseBones();
    SetMeshDirty();
    MoveFollowers();
    OnBonesUpdated();
}

void SkeletonGraphic::BuildMesh(Mesh& mesh) {
    if (!_data) return;
    EnsureSkeleton();
    // The flag stays set here, so the next LateUpdate still moves the followers and raises the
    // event.
    if (_needsPosing) PoseBones();
    for (int slot = 0; slot < std::ssize(_data->slots); ++slot) {
        const Attachment* attachment = _skeleton->AttachmentOf(slot);
        if (!attachment || !attachment->sprite) continue;
        const Skeleton::Bone& bone = _skeleton->bones.at(_data->slots[slot].boneIndex);
        const Color color = attachment->color.WithAlpha(attachment->color.a * bone.alpha);
        const Sprite& sprite = *attachment->sprite;
        mesh.AddSprite(sprite, sprite.LocalRect(), color, bone.toSkeleton * attachment->ToBone());
    }
}

void SkeletonGraphic::EnsureSkeleton() {
    if (_skeleton) return;
    _skeleton = New<Skeleton>(*_data);
    _state = New<AnimationState>(*_skeleton);
    // SetSlotsToSetupPose raises this too, so a change of animation also comes through here.
    _skeleton->OnDressed.Add(this, [this] {
        _needsPosing = true;
        SetMeshDirty();
    });

    // Skins are merged in the order listed, so a later one replaces the picture that an earlier
    // one has for the same slot and name. An unknown name is logged and skipped.
    Skin worn;
    for (const std::string& name : _skins) {
        const Skin* skin = _data->FindSkin(name);
        skin ? worn.AddSkin(*skin)
             : Console::Error(fmt::format("The skeleton {} has no skin '{}'", _data->AssetKey, name));
    }
    _skeleton->SetSkin(std::move(worn));
    if (!_animation.empty()) _state->SetAnimation(0, _animation, true);
}

void SkeletonGraphic::PoseBones() {
    _state->Apply();
    _skeleton->UpdateWorld();
}

void SkeletonGraphic::MoveFollowers() {
    for (const auto& [name, follower] : _followers) {
        const int bone = _data->FindBoneIndex(name);
        if (bone < 0 || !follower) continue;
        follower->SetPosition(GetObject().TransformPoint(_skeleton->bones[bone].toSkeleton.origin));
    }
}

DESCRIBE(SkeletonGraphic) {
    type.Field("data", &SkeletonGraphic::_data)
        .Field("skins", &SkeletonGraphic::_skins)
        .Field("animation", &SkeletonGraphic::_animation)
        .Field("followers", &SkeletonGraphic::_followers);
}

}  // namespace Fernhollow::Engine
