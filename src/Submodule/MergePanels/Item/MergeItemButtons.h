#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Subsystem/MVVM/IExternalMVVMWidget.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class EntityInstance;
class IQuestIconHolder;
class MergeItemSpawnerCooldownBehaviour;
class Timer;

/// Shows an item's sell price or, while it is an empty generator that recharges, the price of skipping the wait.
class MergeItemButtons final : public Component, public IExternalMVVMWidget {
public:
    void Construct(IQuestIconHolder& iconHolder);

    void SetModel(const Value& value) override;

    Weak<SceneObject> sellGroup;
    Weak<Button> sellButton;
    Weak<Image> sellIcon;
    Weak<Label> sellLabel;
    /// {0} is the amount; empty shows the plain number.
    std::string sellFormat;
    Weak<SceneObject> skipGroup;
    Weak<Button> skipButton;
    Weak<Image> skipIcon;
    Weak<Label> skipLabel;

private:
    void Show(EntityInstance* item);
    void ShowSellPrice();
    /// Null only lets go of the previous generator.
    void SetSpawner(MergeItemSpawnerCooldownBehaviour* spawner);
    void RefreshTimer(MergeItemSpawnerCooldownBehaviour& spawner);
    void DropTimer();
    void HandleTimerUpdate();
    void HandleTimerComplete() { Show(_item); }

    Weak<IQuestIconHolder> _iconHolder;
    Ref<EntityInstance> _item;
    Weak<MergeItemSpawnerCooldownBehaviour> _spawner;
    Weak<Timer> _timer;
};

}  // namespace Fernhollow
