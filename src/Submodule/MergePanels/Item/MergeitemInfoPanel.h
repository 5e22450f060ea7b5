#pragma once

#include "Engine/Object/OrderedMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Subsystem/Localize/Term.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class EntityInstance;
class GlobalTimersManager;
class IQuestIconHolder;
class MechanicsStatusesManager;
class MergeCoverBubbleBehaviour;
class MergeItemDropperCooldownBehaviour;
class MergeItemSpawnerBlockerBehaviour;
class MergeItemSpawnerCooldownBehaviour;
class MergeScreenModel;
class PriceButton;
class QuestElement;
class ResourceQuestElement;
class Timer;
class ViewModelContainer;

/// The panel under the board: the selected item's name, the state it is in, and the button that fits that state. It
/// changes nothing itself; its buttons are commands of the `MergeScreenModel`.
class MergeitemInfoPanel final : public Component {
public:
    enum class InfoState {
        NoItem,
        ItemSelled,
        RegularItem,
        BlockerOpened,
        BlockerClosed,
        BlockerOpening,
        AnotherBlockerOpening,
        SpawnerOnCooldown,
        Bubble,
        DropperOnCooldown,
    };

    void Construct(MergeScreenModel& screenModel, IQuestIconHolder& iconHolder,
                   GlobalTimersManager& globalTimersManager, MechanicsStatusesManager& mechanicsStatusesManager);

private:
    friend Description<MergeitemInfoPanel>;

    void WhenWoken() override;
    void WhenEnabled() override { UpdateInfo(); }
    void WhenDisabled() override { Forget(); }

    /// Visits the events by which the item can change its state while it stays selected, as on its last charge.
    void ForEachItemEvent(auto visit);
    void HandleCellChanged(EntityInstance* item);
    void HandleInfoClick();
    void HandleRemoveOrSellClick();
    void HandleCancellClick();
    void HandleSkipClick();
    void HandleOpenClick();
    void HandleTick();

    void UpdateInfo();
    /// Lets go of the behaviours and the timer.
    void Forget();
    /// Also keeps the behaviour that the state is about.
    InfoState UpdateState();
    InfoState BlockerState() const;
    void UpdateCooldown();
    Timer* StateTimer() const;

    void UpdateButtons();
    /// The description reaches up to the button that is shown, or across the panel when there is none.
    void FitDescription();
    /// Null unless the state offers one.
    Ref<QuestElement> SkipPrice() const;
    const ResourceQuestElement* SellPrice() const;
    void UpdateName();
    std::string Name() const;
    void UpdateDescription();
    std::string StateText() const;

    Weak<MergeScreenModel> _screenModel;
    Weak<IQuestIconHolder> _iconHolder;
    Weak<GlobalTimersManager> _globalTimersManager;
    Weak<MechanicsStatusesManager> _mechanicsStatusesManager;

    Weak<Button> _infoBtn;
    Weak<Button> _removeBtn;
    Weak<Button> _cancelBtn;
    Weak<Button> _sellBtn;
    Weak<PriceButton> _skipBtn;
    Weak<Button> _openBtn;
    Weak<Label> _itemName;
    Weak<Label> _itemDescription;
    Weak<Label> _skipText;
    Weak<Image> _sellButtonIcon;
    /// Optional: smaller views inside the panel that bind to the screen model by name.
    Weak<ViewModelContainer> _screenView;
    Weak<Label> _sellButtonAmount;
    /// In a state that counts down, {0} is the time left.
    OrderedMap<InfoState, Term> _stateDescription;

    Ref<EntityInstance> _currentItem;
    InfoState _currentState = InfoState::NoItem;
    Ref<Timer> _currentCooldown;
    Weak<MergeCoverBubbleBehaviour> _bubble;
    Weak<MergeItemSpawnerBlockerBehaviour> _blocker;
    Weak<MergeItemSpawnerCooldownBehaviour> _spawner;
    Weak<MergeItemDropperCooldownBehaviour> _dropper;
};

}  // namespace Fernhollow
