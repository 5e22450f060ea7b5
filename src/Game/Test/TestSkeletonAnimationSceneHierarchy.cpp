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

/// Where the figure's rectangle has its top left corner: centred across, with its middle 100 units above the anchor.
Vec2 TopLeftCorner(Vec2 size) {
    return {-0.5f * size.x, 0.5f * size.y + 100};
}

/// The place is that of the rectangle's top left corner, as for a pivot there. Here the pivot is the skeleton's
/// origin, which fitting the rectangle puts anywhere within it, so the anchor is given for that point instead.
Vec2 AnchorOfPivot(const SceneObject& figure, Vec2 topLeft) {
    const Vec2 size = figure.Size();
    const Vec2 pivot = figure.Pivot();
    return topLeft + Vec2(pivot.x * size.x, (pivot.y - 1) * size.y);
}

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
    // The figure wears what its graphic is set to wear: this scene shows the skeleton as it is, and changes no skin.
    SkeletonContainer->SetData(&skeleton);
    SkeletonContainer->FitRectToBounds();
    SceneObject& figure = SkeletonContainer->GetObject();
    figure.SetAnchoredPosition(AnchorOfPivot(figure, TopLeftCorner(figure.Size())));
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
