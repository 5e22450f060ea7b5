#pragma once

#include "Architecture/Patterns/IModel.h"
#include "Engine/Scene/SceneObject.h"

namespace Fernhollow::Engine {
class Image;
class Label;
}  // namespace Fernhollow::Engine

namespace Fernhollow {

class EntityInstance;
class EntityModel;
class GameResourcesManager;
class ItemInfoPanel;
class LocalizedText;
class MechanicsStatusesManager;
class PriceIconLabel;
class MergeChainControllerBase;
class MergeScreenModel;
class SelectedItemControllerBase;
class SellDeleteButtonsSwitcher;

/// Fills the head of the chain window, and hands the item to the sections that its kind of chain calls for.
class MergeInfoWindowController final : public Component {
public:
    void Construct(GameResourcesManager& resourcesManager, MergeScreenModel& screenModel,
                   MechanicsStatusesManager& mechanicsStatusesManager);

    /// Takes a board item or an item model. Anything without a chain leaves the window as it is.
    void SetData(IModel* item);

private:
    friend Description<MergeInfoWindowController>;

    /// What each section is given; null hides it.
    struct Sections {
        IModel* chain = nullptr;
        IModel* source = nullptr;
        IModel* generator = nullptr;
        IModel* resource = nullptr;
        IModel* booster = nullptr;
    };

    void WhenWoken() override;
    void Show(const EntityModel& model, const Sections& sections);
    /// Offers what can be done with the item itself when the window is about the selected board item, which the
    /// panel under the board cannot do while a window covers it.
    void ShowBoardItem(EntityInstance* item);
    /// Shows the sale's buttons when selling is open; false when neither of them fits the item.
    bool OffersSale();
    /// Puts the item's price on the sell button, as the panel under the board does.
    void ShowSellPrice(const EntityInstance& item);
    /// While it can, the generator's skip shows in the window; it hides itself once the recharge is over.
    static bool CanSkipRecharge(const EntityInstance& item);

    Weak<GameResourcesManager> _resourcesManager;
    Weak<MergeScreenModel> _screenModel;
    Weak<MechanicsStatusesManager> _mechanicsStatusesManager;
    Weak<LocalizedText> _caption;
    Weak<Label> _level;
    Weak<Image> _icon;
    Weak<LocalizedText> _description;
    Weak<MergeChainControllerBase> _defaultController;
    Weak<MergeChainControllerBase> _srcController;
    Weak<MergeChainControllerBase> _generatorController;
    Weak<MergeChainControllerBase> _resourceController;
    Weak<MergeChainControllerBase> _boosterChainController;
    /// Each of these may be left out; the other two sit inside the first.
    Weak<ItemInfoPanel> _boardItem;
    Weak<SelectedItemControllerBase> _generatorSkip;
    Weak<SellDeleteButtonsSwitcher> _sellOrRemove;
    /// The sell button's price; optional.
    Weak<PriceIconLabel> _sellPrice;
};

}  // namespace Fernhollow
