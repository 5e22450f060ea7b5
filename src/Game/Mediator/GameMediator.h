/*
 * One object stands behind eight module interfaces, so a module reports an event through its own
 * interface and needs to know nothing of the windows, tutorials or rewards that answer it. Reports
 * come in through the overrides and go out through the four managers, which are held as lazy
 * handles. Reports about lack of space share one private helper, and reports with an empty body
 * end here.
 */
#pragma once

#include "Core/Bank/IBankMediator.h"
#include "Core/Customizations/ICustomizationMediator.h"
#include "Core/Merge/Rules/IMergeMediator.h"
#include "Core/Pets/IPetMediator.h"
#include "Engine/Reflection/Resolver.h"
#include "General/Quests/IQuestMediator.h"
#include "Submodule/MergeInventory/IMergeInventoryMediator.h"
#include "Subsystem/Game/IGameMediator.h"
#include "Subsystem/UI/IUIMediator.h"

namespace Fernhollow {

// Only named inside `Lazy` handles below, so a declaration is enough and the modules that include
// this header don't pull in the managers.
class PopUpManager;
class RewardsManager;
class TutorialsManager;
class UIManager;

/// Joins the modules: what they report becomes a tutorial trigger, a toast or a window. Its services are looked up on
/// first use, because most of them need the mediator to be constructed.
class GameMediator final : public IBankMediator,
                           public ICustomizationMediator,
                           public IGameMediator,
                           public IMergeInventoryMediator,
                           public IMergeMediator,
                           public IPetMediator,
                           public IQuestMediator,
                           public IUIMediator {
public:
    GameMediator(Lazy<UIManager> uiManager, Lazy<TutorialsManager> tutorialsManager,
                 Lazy<RewardsManager> rewardsManager, Lazy<PopUpManager> popupManager);

    bool CanStartInAppPurchase(bool isShowWindow) override;
    /// Whoever reports it shows the way to the shop itself.
    void NoCurrency(IModel*) override {}

    // Accepted without effect.
    void PetAddedToCustomization() override {}

    void GameStarted() override;
    void GameStateSwitched(bool closeWindows) override;

    // Shares its answer with `NotEnoughSpaceOnBoard`, at the position the caller gives.
    // `NoSpaceOnBoard` gets a slot index instead, so it has a body of its own.
    void NoSpaceInInventory(Vec2 msgPos) override { SayNeedSpace(msgPos); }
    void NoSpaceOnBoard(int slotIndex) override;

    // The reason may be absent, so a shortage has to be answered without one too.
    void NotEnoughEnergy(const std::optional<MultiEnum>& callReason) override;
    void NotEnoughSpaceOnBoard(Vec2 msgPos) override { SayNeedSpace(msgPos); }
    void ItemSpawned() override;
    void ItemSpawnedFromRewardQueue() override;
    void ItemsMerged() override;
    void SpawnerIsEmpty() override;

    void PetReadyToEvolute() override;
    void PetEvolutionLevelChanged() override;
    // The settings come as plain pointers to const: they are read here, not owned.
    void GivePetEvolutionRewards(const std::vector<const EvolutionRewardSettings*>& rewards) override;
    void PetInteractionPointAdded();

    void QuestReadyToComplete() override;
    void QuestComplete() override;

    void WindowOpened() override;
    void WindowClosed() override;

private:
    void Fire(const MultiEnum& trigger) const;
    void SayNeedSpace(Vec2 position) const;

    Lazy<UIManager> _uiManager;
    Lazy<TutorialsManager> _tutorialsManager;
    Lazy<RewardsManager> _rewardsManager;
    Lazy<PopUpManager> _popupManager;
};

}  // namespace Fernhollow
