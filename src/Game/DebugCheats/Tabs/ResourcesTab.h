#pragma once

#include "Engine/Widgets/Controls/Button.h"
#include "Engine/Widgets/Controls/Dropdown.h"
#include "Engine/Widgets/Controls/TextField.h"
#include "Subsystem/DebugWindow/BaseDebugTab.h"

namespace Fernhollow {

class ExchangeManager;
class GameResourcesManager;

/// Grants any amount of a resource, or of a board item.
class ResourcesTab final : public BaseDebugTab {
public:
    enum class ResourceItemType { None = 0, MergeItem = 1 };

    void Construct(GameResourcesManager& gameResourcesManager, ExchangeManager& exchangeManager);

    std::string Name() const override { return "Resources"; }
    /// These two throw, and grant nothing, when the amount is not a whole number.
    void AddResources();
    void AddItem();
    void OnItemGroupChanged(int type);

private:
    friend Description<ResourcesTab>;

    void WhenStarted() override;

    Weak<Dropdown> resourceTypeDropDown;
    Weak<TextField> valueInputField;
    Weak<Button> addResourcesButton;
    Weak<Dropdown> itemGroupTypeDropDown;
    Weak<Dropdown> itemTypeDropDown;
    Weak<TextField> itemsCountInputField;
    Weak<Button> addItemsButton;

    Weak<GameResourcesManager> _gameResourcesManager;
    Weak<ExchangeManager> _exchangeManager;
};

}  // namespace Fernhollow
