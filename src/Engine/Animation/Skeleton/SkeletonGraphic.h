#pragma once

#include "Engine/Animation/Skeleton/AnimationState.h"
#include "Engine/Render/Graphic.h"

namespace Fernhollow::Engine {

/// Draws a skeleton with its origin on the object's pivot, and plays its animations in game time.
class SkeletonGraphic final : public Graphic {
public:
    SkeletonData* Data() const { return _data; }
    /// Starts afresh with another figure, in the skins that the graphic is set to wear and with no animation, as a
    /// graphic that a template gives the figure would.
    void SetData(SkeletonData* data);

    /// These two can be used before the component wakes. They throw when there is no data.
    Skeleton& GetSkeleton();
    AnimationState& GetAnimationState();

    /// The box around everything that the skeleton shows now, in the object's own space.
    Rect SkeletonBounds();
    /// Sizes the object's rectangle to those bounds; the figure stays where it is.
    void FitRectToBounds();

    /// Raised each time the bones, and the objects that follow them, have been placed.
    Event<> OnBonesUpdated;

private:
    friend Description<SkeletonGraphic>;

    void WhenEnabled() override { _needsPosing = true; }
    void LateUpdate() override;
    void BuildMesh(Mesh& mesh) override;

    void EnsureSkeleton();
    void PoseBones();
    void MoveFollowers();

    Ref<SkeletonData> _data;
    /// What it wears, and plays in a loop, to begin with.
    std::vector<std::string> _skins;
    std::string _animation;
    /// Objects that are kept on a bone, by the bone's name.
    OrderedMap<std::string, Weak<SceneObject>> _followers;

    Ref<Skeleton> _skeleton;
    Ref<AnimationState> _state;
    bool _needsPosing = true;
};

}  // namespace Fernhollow::Engine
