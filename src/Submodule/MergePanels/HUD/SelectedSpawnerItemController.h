#pragma once

#include "Engine/Async/Task.h"
#include "Submodule/MergeView/Input/SelectedItemControllerBase.h"

namespace Fernhollow::Engine {
class Button;
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class AssetsManager;
class ExchangeManager;
class FreeTicketsManager;
class IMergeItemView;
class MergeItemSpawnerCooldownBehaviour;
class SpawnerSettings;
class Timer;
class UIManager;

/// A button that skips the recharge of the selected generator, for a ticket or for crystals by the time left.
class SelectedSpawnerItemController final : public SelectedItemControllerBase {
public:
    void Construct(ExchangeManager& exchangeManager, UIManager& uiManager, FreeTicketsManager& ticketsManager,
                   AssetsManager& assetsManager);

    /// Null is ignored.
    void SetSelectedItem(EntityInstance* item) override;

private:
    friend Description<SelectedSpawnerItemController>;

    void WhenWoken() override;
    void WhenEnabled() override { _updateViewRoutine = UpdateView(); }
    void WhenDisabled() override { _updateViewRoutine.Stop(); }

    Routine UpdateView();
    void ShowPrice(const Timer& recharge);
    /// Null unless a recharge is running.
    Timer* Recharge() const;
    void SkipTimer();

    Weak<ExchangeManager> _exchangeManager;
    Weak<UIManager> _uiManager;
    Weak<FreeTicketsManager> _ticketsManager;
    Weak<SpawnerSettings> _spawnerSettings;

    Weak<Image> _priceIcon;
    Weak<Label> _skipPriceText;
    Weak<Button> _skipSpawnerTimerButton;

    Weak<IMergeItemView> _itemView;
    Weak<MergeItemSpawnerCooldownBehaviour> _cooldownBehaviour;
    Routine _updateViewRoutine;
    /// In crystals, as last shown.
    int _price = 0;
};

}  // namespace Fernhollow
