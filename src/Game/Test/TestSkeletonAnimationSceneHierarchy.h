#pragma once

#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Animation/Skeleton/SkeletonGraphic.h"
#include "Engine/Widgets/Controls/Dropdown.h"
#include "Subsystem/DebugWindow/Widgets/TextButton.h"

namespace Fernhollow {

class AssetsManager;

/// Shows any of the pets' figures on its own, with a button for each of its animations.
class TestSkeletonAnimationSceneHierarchy final : public Component {
public:
    void Construct(AssetsManager& assetManager);

    /// Those of all evolution levels, each once.
    std::vector<Ref<SkeletonData>> GetSkeletons() const;
    void OnValueChanged(int index);
    void StartAnimation(const std::string& name);

private:
    friend Description<TestSkeletonAnimationSceneHierarchy>;

    void WhenStarted() override;
    void OfferAnimations(const SkeletonData& skeleton);

    Weak<SkeletonGraphic> SkeletonContainer;
    Weak<Engine::Dropdown> Dropdown;
    Weak<SceneObject> TopGrid;
    Weak<SceneObject> DownGrid;
    Ref<TextButton> ButtonTemplate;

    std::vector<Ref<SkeletonData>> _skeletons;
    Weak<AssetsManager> _assetManager;
};

}  // namespace Fernhollow
