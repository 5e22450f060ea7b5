#include "Game/Test/TestSkeletonAnimationSceneHierarchy.h"

#include "Core/Pets/Settings/PetSettings.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Animation/Skeleton/AnimationState.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/Instantiate.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

namespace {

constexpr int TopGridCapacity = 6;

}  // namespace

void TestSkeletonAnimationSceneHierarchy::Construct(AssetsManager& assetManager) {
    _assetManager = assetManager;
}

std::vector<Ref<SkeletonData>> TestSkeletonAnimationSceneHierarchy::GetSkeletons() const {
    const auto* settings = _assetManager->GetModuleSettings<PetsSettings>();
    if (!settings) return {};

    std::vector<Ref<SkeletonData>> skeletons;
    for (const auto& pet : settings->PetsSettingsList) {
        for (const EvolutionLevelSettings& level : pet->EvolutionSettings) {
            const SceneObject* view = _assetManager->LoadAssetSync(level.ViewTemplateRef);
            const auto* graphic =
                view ? view->GetComponentInChildren<SkeletonGraphic>(Search::IncludeInactive) : nullptr;
            if (graphic && graphic->Data() && !Contains(skeletons, graphic->Data()))
                skeletons.emplace_back(graphic->Data());
        }
    }
    return skeletons;
}

void TestSkeletonAnimationSceneHierarchy::OnValueChanged(int index) {
    SkeletonData& skeleton = *_skeletons.at(index);
    SkeletonContainer->SetData(&skeleton);
    // A figure may keep its body in skins of its own, so the one that shows most is worn.
    const auto fullest = std::ranges::max_element(skeleton.skins, {}, [](const Skin& skin) {
        return skin.name == SkeletonData::DefaultSkin ? 0 : skin.attachments.size();
    });
    if (fullest != skeleton.skins.end()) SkeletonContainer->GetSkeleton().SetSkin(*fullest);

    // The figure's origin is its pivot, so its place is that of the middle of its bounds less their offset.
    SkeletonContainer->FitRectToBounds();
    const Rect bounds = SkeletonContainer->SkeletonBounds();
    SkeletonContainer->GetObject().SetAnchoredPosition(Vec2(0, 0.5f * bounds.Size().y + 100) - bounds.Center());
    OfferAnimations(skeleton);
}

void TestSkeletonAnimationSceneHierarchy::StartAnimation(const std::string& name) {
    SkeletonContainer->GetAnimationState().SetAnimation(0, name, false);
}

void TestSkeletonAnimationSceneHierarchy::WhenStarted() {
    _skeletons = GetSkeletons();
    if (_skeletons.empty()) return Console::Error("Can't get the pets' templates");

    std::ranges::stable_sort(_skeletons, {}, [](const auto& skeleton) { return skeleton->AssetName; });
    for (const auto& skeleton : _skeletons) Dropdown->AddOption(skeleton->AssetName);
    Dropdown->OnValueChanged.Add(this, &TestSkeletonAnimationSceneHierarchy::OnValueChanged);
    OnValueChanged(0);
}

void TestSkeletonAnimationSceneHierarchy::OfferAnimations(const SkeletonData& skeleton) {
    for (const auto& grid : {TopGrid, DownGrid}) {
        for (const auto& button : grid->Children()) button->Destroy();
    }
    for (int index = 0; const SkeletonAnimation& animation : skeleton.animations) {
        TextButton& button = Instantiate(*ButtonTemplate, index++ < TopGridCapacity ? TopGrid : DownGrid);
        button.Text->SetText(animation.name);
        button.Button->OnClick.Add(this, [this, name = animation.name] { StartAnimation(name); });
    }
}

DESCRIBE(TestSkeletonAnimationSceneHierarchy) {
    using T = TestSkeletonAnimationSceneHierarchy;
    type.Field("SkeletonContainer", &T::SkeletonContainer)
        .Field("Dropdown", &T::Dropdown)
        .Field("TopGrid", &T::TopGrid)
        .Field("DownGrid", &T::DownGrid)
        .Field("ButtonTemplate", &T::ButtonTemplate);
}

}  // namespace Fernhollow
