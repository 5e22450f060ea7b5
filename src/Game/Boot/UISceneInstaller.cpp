/*
 * Binds into the parent container and leaves its own untouched. InstallBindings adds the tutorial
 * controller and the popups, then BindPools registers one pool per view class, each with a
 * template, a starting size and a holder object from GetPoolParent.
 */
#include "Game/Boot/UISceneInstaller.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Buildings/BuildingQuestRequireElement.h"
#include "Game/ChainInfo/MergeChainCellView.h"
#include "Game/Collections/Window/CollectionCellView.h"
#include "Game/Quests/Card/MergeQuestRewardElement.h"
#include "Game/Quests/Card/MergeQuestView.h"
#include "Game/RewardHolder/RewardView.h"
#include "General/Tutorials/Overlay/TutorialViewController.h"
#include "Submodule/MergeView/Board/BoardCellView.h"
#include "Subsystem/Popup/PopUpManager.h"

namespace Fernhollow {

void UISceneInstaller::InstallBindings(DiContainer& container) {
    // Dereferenced directly, so this scene's container must have been created as a child of the
    // main one.
    DiContainer& main = *container.Parent();
    main.BindInstance(*_tutorialViewController).AsSelf().AsInterfaces();
    main.Bind<PopUpManager>().AsSelf().AsInterfaces();
    BindPools(main);
}

// The last argument is the pool's initial size. The sizes add up to 106 views, 63 of them board
// cells, so that line weighs most on the cost of opening the scene.
void UISceneInstaller::BindPools(DiContainer& main) {
    BindComponentPool<MergeQuestView>(main, *_mergeQuestViewTemplate, 5);
    BindComponentPool<MergeChainCellView>(main, *_mergeChainCellView, 10);
    BindComponentPool<MergeQuestRequireElement>(main, *_mergeQuestRequireElement, 6);
    BindComponentPool<MergeQuestRewardElement>(main, *_mergeQuestRewardElement, 6);
    BindComponentPool<BoardCellView>(main, *_boardCellViewTemplate, 63);
    BindComponentPool<RewardView>(main, *_rewardViewTemplate, 3);
    BindComponentPool<BuildingQuestRequireElement>(main, *_buildingQuestRequireElement, 3);
    BindComponentPool<CollectionCellView>(main, *_collectionCellViewTemplate, 10);
}

SceneObject& UISceneInstaller::GetPoolParent(const Type& pooled) {
    // A reference into the map, so the assignment below is stored there. The first request for a
    // class finds an empty entry and creates the holder; a type named BoardCellView gets "[pool:
    // BoardCellView]" under _poolRoot. Later requests return the same object.
    Weak<SceneObject>& holder = _poolsParents[&pooled];
    if (!holder) holder = SceneObject::Create("[pool: " + pooled.Name() + "]", _poolRoot);
    return *holder;
}

// BindPools dereferences every template, so a new pool needs its field registered here and filled
// in the scene as well.
DESCRIBE(UISceneInstaller) {
    type.Field("_poolRoot", &UISceneInstaller::_poolRoot);
    type.Field("_tutorialViewController", &UISceneInstaller::_tutorialViewController);
    type.Field("_collectionCellViewTemplate", &UISceneInstaller::_collectionCellViewTemplate);
    type.Field("_boardCellViewTemplate", &UISceneInstaller::_boardCellViewTemplate);
    type.Field("_mergeQuestViewTemplate", &UISceneInstaller::_mergeQuestViewTemplate);
    type.Field("_mergeQuestRequireElement", &UISceneInstaller::_mergeQuestRequireElement);
    type.Field("_mergeQuestRewardElement", &UISceneInstaller::_mergeQuestRewardElement);
    type.Field("_rewardViewTemplate", &UISceneInstaller::_rewardViewTemplate);
    type.Field("_buildingQuestRequireElement", &UISceneInstaller::_buildingQuestRequireElement);
    type.Field("_mergeChainCellView", &UISceneInstaller::_mergeChainCellView);
}

}  // namespace Fernhollow
